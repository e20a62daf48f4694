/*
 * Sets a flag at each reported hit and clears it after a timed wait, once Setup has subscribed to
 * the health.
 */
#include "creatures/health/CalmarDamageAnimations.h"

#include "creatures/health/CreatedObjectHealth.h"

namespace creatures {

void CalmarDamageAnimations::Setup() {
    _createdObjectHealth = Require<CreatedObjectHealth>();
    _createdObjectHealth->OnDamageTaken.Subscribe(*this, [this](SceneObject*) { Pulse(); });
}

Task CalmarDamageAnimations::Pulse() {
    IsDamaged = true;
    co_await Seconds(_damageDuration);
    IsDamaged = false;
}

}
