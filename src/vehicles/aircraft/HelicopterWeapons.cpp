/*
 * Ties the gun to the pilot: it is armed with the panel's shoot button on boarding and disarmed on
 * leaving, through the two events of the HelicopterMovement beside it. NextLaunch tells the base
 * where a shot starts and which way it points.
 */
#include "vehicles/aircraft/HelicopterWeapons.h"

#include "model/CreatedObject_SO.h"
#include "platform/core/Random.h"
#include "platform/ui/widgets/Button.h"
#include "vehicles/aircraft/HelicopterMovement.h"
#include "vehicles/aircraft/PlayerHelicopter_UI.h"

namespace vehicles {

void HelicopterWeapons::Describe(Schema<HelicopterWeapons>& schema) {
    schema.Base<VehicleGun>();
    schema.Field("muzzles", &HelicopterWeapons::muzzles).NotEmpty();
    schema.Field("helicopterProjectile", &HelicopterWeapons::_projectile).Required();
    schema.Needs<HelicopterMovement>();
}

void HelicopterWeapons::OnCreate() {
    _helicopterMovement = Require<HelicopterMovement>();
    _helicopterMovement->OnHelicopterEnterEvent.Subscribe(*this, &HelicopterWeapons::OnHelicopterEnter);
    _helicopterMovement->OnHelicopterExitEvent.Subscribe(*this, &HelicopterWeapons::Disarm);
}

void HelicopterWeapons::OnHelicopterEnter() { Arm(*_helicopterMovement->PlayerHelicopterUIController->ShootButton); }

// The muzzle is drawn at random for each launch, which needs at least one in the list. The
// direction is the aircraft's own, not the muzzle's.
VehicleGun::Launch HelicopterWeapons::NextLaunch() const {
    return {GetRandom().Pick(muzzles)->Position(), Object().Rotation(), Object().EulerAngles()};
}

}
