/*
 * Passes the player to a vehicle and back, switching the on-foot components off for the ride.
 * CarController marks the ride: it is set on entering and emptied on leaving.
 */
#include "vehicles/boarding/PlayerCar.h"

#include "platform/render/Camera.h"
#include "player/PlayerBehaviour.h"
#include "vehicles/car/JSInputController.h"
#include "vehicles/car/JsVehicleController.h"

namespace vehicles {

void PlayerCar::Describe(Schema<PlayerCar>& schema) {
    schema.Field("playerModel", &PlayerCar::playerModel).Required();
    schema.Needs<JSInputController>();
    schema.Needs<player::PlayerBehaviour>();
}

void PlayerCar::OnCreate() {
    _inputController = Require<JSInputController>();
    _playerBehaviour = Require<player::PlayerBehaviour>();
}

void PlayerCar::OnCarEnter(JsVehicleController& carController) {
    CarController = carController;
    carController.OnCarEnter(*_playerBehaviour->UiCamera, *_inputController, Object(), *playerModel);
    _playerBehaviour->DisableComponents();
}

// Needs a vehicle to leave, as CarController is used without a check.
void PlayerCar::OnCarExit() {
    _playerBehaviour->EnableComponents();
    CarController->OnCarExit();
    // Emptied last, since the call above still goes through it.
    CarController = nullptr;
}

}
