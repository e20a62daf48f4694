/*
 * Adds the vehicle components to the type registry, grouped by cars, tanks, aircraft, boarding and
 * the rest. Bases such as VehicleGun are not added themselves; a derived type brings in their
 * fields through its own Describe.
 */
#include "vehicles/Types.h"

#include "vehicles/BumpSound.h"
#include "vehicles/aircraft/HelicopterWeapons.h"
#include "vehicles/aircraft/PlaneMovement.h"
#include "vehicles/aircraft/PlayerHelicopter_UI.h"
#include "vehicles/boarding/PlayerCar.h"
#include "vehicles/boarding/PlayerCarDetector.h"
#include "vehicles/boarding/PlayerHelicopter.h"
#include "vehicles/boarding/PlayerHelicopterDetector.h"
#include "vehicles/boarding/Seat.h"
#include "vehicles/car/JSInputController.h"
#include "vehicles/car/JsVehicleController.h"
#include "vehicles/guns/GunSight.h"
#include "vehicles/tank/TankAudio.h"
#include "vehicles/tank/TankTurretController.h"
#include "vehicles/tank/TankTurretShoot.h"
#include "vehicles/tank/TrackWheels.h"

namespace vehicles {

void AddVehicleTypes(TypeRegistry& types) {
    types.Add<JsVehicleController, JSInputController>();
    types.Add<TankTurretController, TankTurretShoot, TankAudio, TrackWheels>();
    // HelicopterMovement is a type in its own right as well as the base of PlaneMovement, whose
    // header brings it in.
    types.Add<HelicopterMovement, PlaneMovement, HelicopterWeapons, PlayerHelicopter_UI>();
    types.Add<PlayerCar, PlayerCarDetector, PlayerHelicopter, PlayerHelicopterDetector, Seat>();
    types.Add<GunSight, BumpSound>();
}

}
