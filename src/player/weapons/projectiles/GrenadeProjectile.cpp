#include "player/weapons/projectiles/GrenadeProjectile.h"

namespace player {

void GrenadeProjectile::OnFrame() {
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
