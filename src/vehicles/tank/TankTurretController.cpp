/*
 * Turns pointer drags into rotation of the turret's two parts, and passes boarding and leaving on
 * to the gun. The vehicle's enter and exit events both end in SetDriven, which keeps the aiming
 * flag, the sound, the gun and the on-screen shoot button in step. OnFrame then checks that flag
 * before it reads any drag.
 */
#include "vehicles/tank/TankTurretController.h"

#include "platform/device/Input.h"
#include "player/PlayerBehaviour.h"
#include "vehicles/car/JsVehicleController.h"
#include "vehicles/tank/TankAudio.h"
#include "vehicles/tank/TankTurretShoot.h"

namespace vehicles {
namespace {

void TurnAboutOwnAxis(SceneObject& part, const Vec3& axis, float degrees) {
    // Multiplying on the right turns the part about its own axis, not its parent's. Normalizing
    // each time keeps rounding errors from piling up over many frames.
    part.SetLocalRotation(glm::normalize(part.LocalRotation() * AngleAxis(degrees, axis)));
}

}

void TankTurretController::Describe(Schema<TankTurretController>& schema) {
    schema.Field("TurretHead", &TankTurretController::TurretHead).Required();
    schema.Field("Turret", &TankTurretController::Turret).Required();
    schema.Field("horizontalSpeed", &TankTurretController::horizontalSpeed);
    schema.Field("verticalSpeed", &TankTurretController::verticalSpeed);
    schema.Needs<JsVehicleController>();
    schema.Needs<TankTurretShoot>();
    schema.Needs<TankAudio>();
}

void TankTurretController::OnCreate() {
    _tankTurretShoot = Require<TankTurretShoot>();
    _tankAudio = Require<TankAudio>();
    auto& car = Require<JsVehicleController>();
    car.OnCarEnterEvent.Subscribe(*this, &TankTurretController::OnCarEnter);
    car.OnCarExitEvent.Subscribe(*this, &TankTurretController::OnCarExit);
}

void TankTurretController::SetDriven(bool isDriven) {
    _canMove = isDriven;
    _tankAudio->SetEnabled(isDriven);
    _tankTurretShoot->SetEnabled(isDriven);
    player::PlayerBehaviour::Instance->TankShootButton->SetActive(isDriven);
}

void TankTurretController::OnFrame() {
    const auto& input = GetWorld().Get<Input>();
    if (!_canMove || !input.IsPrimaryPointerHeld()) return;
    TurnAboutOwnAxis(*TurretHead, kUp, horizontalSpeed * input.Axis("Mouse X"));
    TurnAboutOwnAxis(*Turret, kRight, -verticalSpeed * input.Axis("Mouse Y"));
}

}
