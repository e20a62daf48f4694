/*
 * Offsets the hands from their rest pose for recoil and reloading. Two weights, _kick and
 * _lowered, scale the configured offsets and settle a little each late frame. Changing from one
 * weapon to another moves the OnFired subscription over and starts the new one lowered.
 */
#include "player/weapons/HandMotion.h"

#include <cmath>

#include "player/weapons/PlayerWeaponInventory.h"
#include "player/weapons/WeaponBehaviour.h"

namespace player {

void HandMotion::Describe(Schema<HandMotion>& schema) {
    schema.Field("kickMove", &HandMotion::kickMove);
    schema.Field("kickTurn", &HandMotion::kickTurn);
    schema.Field("loweredMove", &HandMotion::loweredMove);
    schema.Field("loweredTurn", &HandMotion::loweredTurn);
    schema.Field("settleRate", &HandMotion::settleRate).Above(0);
}

void HandMotion::OnStart() {
    _inventory = Object().GetComponentInParent<PlayerWeaponInventory>();
    _restPosition = Object().LocalPosition();
    _restRotation = Object().LocalRotation();
}

void HandMotion::OnLateFrame() {
    WeaponBehaviour* weapon = _inventory ? _inventory->CurrentWeapon() : nullptr;
    if (weapon == nullptr) return;
    if (_weapon != weapon) TakeUp(*weapon);

    Object().SetLocalPosition(_restPosition + kickMove * _kick + loweredMove * _lowered);
    Object().SetLocalRotation(_restRotation * FromEuler(kickTurn * _kick + loweredTurn * _lowered));

    // The share kept depends on elapsed time, not on the number of frames: with settleRate 10 and
    // a frame of 0.02 seconds it is about 0.82, so a reload takes _lowered from 0 to 0.18.
    const float left = std::exp(-settleRate * DeltaTime());
    _kick *= left;
    _lowered = std::lerp(weapon->IsReload() ? 1.0F : 0.0F, _lowered, left);
}

void HandMotion::TakeUp(WeaponBehaviour& weapon) {
    if (_weapon) {
        _weapon->OnFired.UnsubscribeAll(*this);
        _lowered = 1;
    }
    _weapon = weapon;
    weapon.OnFired.Subscribe(*this, &HandMotion::Kick);
}

// Set, not added, so quick shots do not pile up.
void HandMotion::Kick() { _kick = _weapon->Recoil(); }

}
