/*
 * Counts coins and a cooldown to decide when the roulette opens, and passes the value of every
 * coin on to it.
 */
#include "modes/coins/RouletteController.h"

#include "modes/coins/Roulette.h"

namespace modes {

void RouletteController::Describe(Schema<RouletteController>& schema) {
    schema.Field("Roulette", &RouletteController::Roulette).Required();
}

void RouletteController::OnFrame() {
    if (_timer > 0) _timer -= DeltaTime();
}

void RouletteController::CoinPickedUp(int coinValue) {
    ++_coinPicksCounter;
    // Added before the panel can open, so the coin that opens it is part of the sum.
    Roulette->NewMoneyInUI += static_cast<float>(coinValue);
    // Coins during the cooldown still count. If the fifth comes with 40 seconds left, the first
    // coin after the cooldown opens the panel.
    if (_coinPicksCounter < kCoinsPerRoulette || _timer > 0) return;

    Roulette->RoulettePanelSetActive(true);
    _coinPicksCounter = 0;
    _timer = _maxTimer;
}

}
