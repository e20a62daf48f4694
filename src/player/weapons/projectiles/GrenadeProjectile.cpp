#include "player/weapons/projectiles/GrenadeProjectile.h"

namespace player {

void GrenadeProjectile::OnFrame() {
    // Its destruction comes first: a fuse as long as its lifetime would otherwise tie with it.
    if (_explodeDelay >= kLifetimeSeconds) return;
    _timerCounter += DeltaTime();
    if (_timerCounter < _explodeDelay) return;
    SpawnEffect();
    Object().Destroy();
}

void GrenadeProjectile::OnTrigger(creatures::IDamageble& damageble) {
    WeaponProjectile::OnTrigger(damageble);
    Blast(radius);
}

}
