/*
 * Writes each announced balance as the number followed by a dollar sign, such as 250$.
 */
#include "player/money/PlayerMoney_UI.h"

#include "platform/audio/AudioSource.h"
#include "platform/ui/widgets/Text.h"
#include "player/money/PlayerMoney.h"

namespace player {

void PlayerMoney_UI::Describe(Schema<PlayerMoney_UI>& schema) {
    schema.Field("PlayerMoneyText", &PlayerMoney_UI::PlayerMoneyText).Required();
    schema.Field("NoMoneySound", &PlayerMoney_UI::NoMoneySound);
    schema.Field("BuyClip", &PlayerMoney_UI::BuyClip);
}

void PlayerMoney_UI::OnCreate() {
    Instance = this;
    // Subscribed at creation, so that the balance that PlayerMoney announces from its OnStart
    // reaches the text.
    PlayerMoney::OnMoneyChanged.Subscribe(*this, &PlayerMoney_UI::OnMoneyChanged);
}

void PlayerMoney_UI::OnMoneyChanged(int money) { PlayerMoneyText->SetText(fmt::format("{0}$", money)); }

}
