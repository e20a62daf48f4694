#pragma once

#include "player/weapons/projectiles/WeaponProjectile.h"

namespace player {

/// Blasts at everything that it meets. What it hits directly is hurt twice and stops it; when its own time is up it
/// bursts harmlessly.
class GrenadeProjectile final : public WeaponProjectile {
private:
    void OnFrame() override;
    void OnTrigger(creatures::IDamageble& damageble) override;
    void OnTriggerAOE() override { Blast(radius); }

    float radius = 3;
    float _timerCounter = 0;  // seconds in flight
};

}
