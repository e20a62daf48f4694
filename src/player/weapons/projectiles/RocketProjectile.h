#pragma once

#include "player/weapons/projectiles/WeaponProjectile.h"

namespace player {

/// Blasts at everything that it meets, and flies on.
class RocketProjectile final : public WeaponProjectile {
private:
    void OnTrigger(creatures::IDamageble& /*damageble*/) override { Blast(radius); }
    void OnTriggerAOE() override { Blast(radius); }

    float radius = 3;
};

}
