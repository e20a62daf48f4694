/*
 * Arms the gun with the vehicle's on-screen shoot button on entering, disarms it on leaving, and
 * says where each shell starts and which way it points. The position comes from the muzzle but the
 * direction from the barrel that the turret controller tilts.
 */
#include "vehicles/tank/TankTurretShoot.h"

#include "model/CreatedObject_SO.h"
#include "platform/ui/widgets/Button.h"
#include "vehicles/car/JSInputController.h"
#include "vehicles/car/JsVehicleController.h"
#include "vehicles/tank/TankTurretController.h"

namespace vehicles {

void TankTurretShoot::Describe(Schema<TankTurretShoot>& schema) {
    schema.Base<VehicleGun>();
    schema.Field("muzzle", &TankTurretShoot::muzzle).Required();
    schema.Field("tankProjectile", &TankTurretShoot::_projectile).Required();
    schema.Needs<TankTurretController>();
}

void TankTurretShoot::OnCreate() {
    _tankTurretController = Require<TankTurretController>();
    _vehicleController = Require<JsVehicleController>();
    _vehicleController->OnCarEnterEvent.Subscribe(*this, &TankTurretShoot::OnCarEnter);
    _vehicleController->OnCarExitEvent.Subscribe(*this, &TankTurretShoot::OnCarExit);
}

void TankTurretShoot::OnCarEnter() { Arm(*_vehicleController->MobileInputController->ShootButton); }

void TankTurretShoot::OnCarExit() {
    _shootButton->Object().SetActive(false);
    Disarm();
}

VehicleGun::Launch TankTurretShoot::NextLaunch() const {
    const SceneObject& barrel = *_tankTurretController->Turret;
    // The first rotation is the barrel's in the world, while the angles are measured against its
    // parent alone, so turns of anything above the barrel are not in them.
    return {muzzle->Position(), barrel.Rotation(), ToEuler(barrel.LocalRotation())};
}

}
