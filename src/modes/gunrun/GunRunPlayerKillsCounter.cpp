/*
 * Turns each reported death into a new count for the listeners.
 */
#include "modes/gunrun/GunRunPlayerKillsCounter.h"

#include "creatures/health/CreatedObjectHealth.h"

namespace modes {

void GunRunPlayerKillsCounter::OnCreate() {
    // Raised after the increment, so listeners get 1, 2, 3 without gaps, which the exact match in
    // ClaimFirstAt relies on.
    creatures::CreatedObjectHealth::OnEntityDied.Subscribe(
        *this, [this](const model::CreatedObject* /*victim*/) { OnCounterChanged.Raise(++CurrentKillsCounter); });
}

}
