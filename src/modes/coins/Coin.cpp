/*
 * Pays for a coin on contact and hides it, then counts the time until it is shown again. Whether
 * _coinObject is active is the whole state: OnTriggerEnter pays only while it is, and OnFrame
 * counts only while it is not. A pickup also reaches the roulette, the listeners of OnCoinPickedUp
 * and the analytics, so PlayerMoney and RouletteController must have set their Instance by then.
 */
#include "modes/coins/Coin.h"

#include "modes/coins/RouletteController.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Preferences.h"
#include "platform/physics/Collider.h"
#include "player/money/PlayerMoney.h"
#include "player/movement/PlayerMovement.h"
#include "services/analytics/AnalyticsEventManager.h"

namespace modes {
namespace {

constexpr int kGoldValue = 10;
constexpr int kSilverValue = 5;
constexpr int kPlainValue = 1;

int ValueOf(const SceneObject& coin) {
    if (coin.Tag == "Coin_Gold") return kGoldValue;
    if (coin.Tag == "Coin_Silver") return kSilverValue;
    return kPlainValue;
}

}

void Coin::Describe(Schema<Coin>& schema) {
    schema.Field("coinObjects", &Coin::coinObjects).NotEmpty();
    schema.Field("timeToRespawnCoin", &Coin::timeToRespawnCoin).AtLeast(0);
    schema.Needs<Collider>();
}

void Coin::OnCreate() {
    // Drawn once, so the stand brings back the same coin with the same value after each pickup.
    _coinObject = GetRandom().Pick(coinObjects);
    _coinObject->SetActive(true);
    moneyBonus = ValueOf(*_coinObject);
}

void Coin::OnFrame() {
    if (_coinObject->IsActiveSelf()) return;
    _timeToRespawnCoinCounter += DeltaTime();
    if (_timeToRespawnCoinCounter < timeToRespawnCoin) return;
    _coinObject->SetActive(true);
    // Cleared for the next pickup, or the coin would then return at once.
    _timeToRespawnCoinCounter = 0;
}

void Coin::OnTriggerEnter(Collider& other) {
    // The stand's own trigger can still be entered while the coin is hidden, and that must not
    // pay.
    if (!_coinObject->IsActiveSelf() || other.GetComponent<player::PlayerMovement>() == nullptr) return;

    player::PlayerMoney& money = *player::PlayerMoney::Instance;
    money.AddMoney(moneyBonus);
    RouletteController::Instance->CoinPickedUp(moneyBonus);
    money.CoinTakingAudio->PlayOneShot(money.CoinTakingAudio->Clip);
    OnCoinPickedUp.Raise();
    _coinObject->SetActive(false);
    services::AnalyticsEventManager::OnEvent("Coins", "Counter", GetWorld().Get<Preferences>().Increment("Coins"));
}

}
