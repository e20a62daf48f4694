/*
 * Listens to the health on its own object and places the pickup prefab at the object's position on
 * death.
 */
#include "modes/gunrun/GunRunDeathEffect.h"

#include "creatures/health/CreatedObjectHealth.h"

namespace modes {

void GunRunDeathEffect::OnCreate() { _createdObjectHealth = Require<creatures::CreatedObjectHealth>(); }

void GunRunDeathEffect::OnEnable() { _createdObjectHealth->OnDead.Subscribe(*this, &GunRunDeathEffect::OnDead); }

void GunRunDeathEffect::OnDisable() {
    // The health may already be gone when the object is being torn down.
    if (_createdObjectHealth) _createdObjectHealth->OnDead.Unsubscribe(*this, &GunRunDeathEffect::OnDead);
}

void GunRunDeathEffect::OnDead() { GetWorld().Instantiate(*_healthRestorePrefab, Object().Position()); }

}
