/*
 * Keeps the balance in memory and in Preferences; loading, earning and spending all go through
 * ChangeBy, which stores and announces the result.
 */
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

// Added to the initial 0, the stored balance is loaded and also announced to listeners.
void PlayerMoney::OnStart() { AddMoney(GetWorld().Get<Preferences>().GetInt(kMoneyKey)); }

void PlayerMoney::AddMoney(int amount) { ChangeBy(amount); }

// Widened before the minus sign, because the lowest int has no positive counterpart in int.
void PlayerMoney::RemoveMoney(int amount) { ChangeBy(-int64_t{amount}); }

void PlayerMoney::ChangeBy(int64_t amount) {
    // Held at the ends of the range: a sum past them would wrap round to a fortune or a debt.
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, so 2147483600 plus 100 is held at 2147483647.
    _money = static_cast<int>(std::clamp<int64_t>(_money + amount, Limits::min(), Limits::max()));
    GetWorld().Get<Preferences>().SetInt(kMoneyKey, _money);
    OnMoneyChanged.Raise(_money);
}

void PlayerMoney::ClearPrefs() { GetWorld().Get<Preferences>().DeleteAll(); }

}
