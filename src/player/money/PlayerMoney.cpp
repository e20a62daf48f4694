#include "player/money/PlayerMoney.h"

#include "platform/audio/AudioSource.h"
#include "platform/device/Preferences.h"

namespace player {
namespace {

constexpr std::string_view kMoneyKey = "PlayerMoney";

}

void PlayerMoney::Describe(Schema<PlayerMoney>& schema) {
    schema.Field("CoinTakingAudio", &PlayerMoney::CoinTakingAudio);
    schema.Action("ClearPrefs", &PlayerMoney::ClearPrefs);
}

void PlayerMoney::OnStart() { AddMoney(GetWorld().Get<Preferences>().GetInt(kMoneyKey)); }

void PlayerMoney::AddMoney(int amount) {
    _money += amount;
    GetWorld().Get<Preferences>().SetInt(kMoneyKey, _money);
    OnMoneyChanged.Raise(_money);
}

void PlayerMoney::ClearPrefs() { GetWorld().Get<Preferences>().DeleteAll(); }

}
