#include "player/money/PlayerMoney.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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

void PlayerMoney::OnStart() { AddMoney(std::max(GetWorld().Get<Preferences>().GetInt(kMoneyKey), 0)); }

void PlayerMoney::AddMoney(int amount) {
    using Limits = std::numeric_limits<int>;
    _money = static_cast<int>(std::clamp<int64_t>(int64_t{_money} + amount, Limits::min(), Limits::max()));
    GetWorld().Get<Preferences>().SetInt(kMoneyKey, _money);
    OnMoneyChanged.Raise(_money);
}

void PlayerMoney::ClearPrefs() { GetWorld().Get<Preferences>().DeleteAll(); }

}
