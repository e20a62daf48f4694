/*
 * Holds the switch for striking back at the player and shows it as the tint of a button. Set
 * writes flag and tint together so that they agree. A click only calls the adverts service; the
 * flip itself is made by Switch.
 */
#include "creatures/combat/BotsSettings.h"

#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "services/adverts/Ads.h"

namespace creatures {
namespace {

constexpr Color kOnColor{0, 1, 0, 1};
constexpr Color kOffColor{0, 0, 0, 0};

}

void BotsSettings::Describe(Schema<BotsSettings>& schema) {
    schema.Field("onOffButton", &BotsSettings::onOffButton).Required();
}

void BotsSettings::Switch() { Set(!AggressiveBots); }

void BotsSettings::OnCreate() {
    Instance = this;
    onOffButton->OnClick.Subscribe(*this, &BotsSettings::OnOffButtonClick);
    Set(true);
}

void BotsSettings::OnOffButtonClick() { services::Ads::Singleton->AgressiveBotsSwitcher(); }

void BotsSettings::Set(bool aggressive) {
    AggressiveBots = aggressive;
    onOffButton->GetImage().Tint = aggressive ? kOnColor : kOffColor;
}

}
