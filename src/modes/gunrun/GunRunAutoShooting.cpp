/*
 * Asks each frame what the crosshair is on and shoots if that object has health.
 */
#include "modes/gunrun/GunRunAutoShooting.h"

#include "creatures/health/CreatedObjectHealth.h"
#include "player/weapons/PlayerWeaponInventory.h"

namespace modes {

void GunRunAutoShooting::Describe(Schema<GunRunAutoShooting>& schema) {
    schema.Field("checkDistance", &GunRunAutoShooting::checkDistance).Required().Above(0);
    schema.Field("checkLayer", &GunRunAutoShooting::checkLayer).Required();
    schema.Needs<player::PlayerWeaponInventory>();
}

void GunRunAutoShooting::OnCreate() {
    _weaponInventory = Require<player::PlayerWeaponInventory>();
    // Built here because it needs the world.
    _crosshair = player::Crosshair(GetWorld());
}

void GunRunAutoShooting::OnFrame() {
    const SceneObject* aimed = _crosshair.AimedObject(checkDistance, checkLayer);
    // Null means that nothing on checkLayer was found within checkDistance. Health is looked for
    // on the aimed object, so walls and scenery on that layer do not set off a shot.
    if (aimed != nullptr && aimed->GetComponent<creatures::CreatedObjectHealth>() != nullptr) {
        _weaponInventory->TriggerShoot();
    }
}

}
