/*
 * Turns the panel's inputs into torque and steering on four wheel colliders. SetUpCarSettings()
 * must run before the car drives, as it fetches the rigid body and builds the gearbox. Boarding
 * enables the component, opens the camera and seats the player; leaving undoes this and applies
 * the brakes. In between, physics steps shift gear, drive, steer and set the engine's pitch from
 * one speed value, while frames hold the player on the seat and set the brakes. The first forward
 * movement sets a flag, on which a waiting routine starts the engine's running sound.
 */
#include "vehicles/car/JsVehicleController.h"

#include <cmath>

#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "model/settings/CarSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "vehicles/boarding/Seat.h"
#include "vehicles/boarding/VehicleCamera.h"
#include "vehicles/car/JSInputController.h"

namespace vehicles {
namespace {

// 100 metres a minute are 6000 metres an hour, or 6 km/h.
constexpr float kKmhPerMetreAMinute = 60.0F / 1000;
constexpr float kIdleMotor = 0.1F;      // newton-metres; no more than this counts as no input
constexpr float kBreakDamping = 0.95F;  // of the velocity is left after each step of rolling backward unasked

constexpr float kMovingSpeedValue = 0.1F;
constexpr float kTopPitchSpeedValue = 100;
constexpr float kIdlePitch = 0.5F;
constexpr float kTopPitch = 2;
constexpr float kPitchCatchUpPerSecond = 5;
constexpr float kEngineLoopDelaySeconds = 2;

void UpdateWheelPose(const WheelCollider& collider, SceneObject& transform) {
    transform.SetPositionAndRotation(collider.WorldPosition(), collider.WorldRotation());
}

}

void JsVehicleController::Describe(Schema<JsVehicleController>& schema) {
    using Car = JsVehicleController;
    schema.Field("CarCamera", &Car::CarCamera).Required();
    schema.Field("CarVirtualCamera", &Car::CarVirtualCamera).Required();
    schema.Field("OnOutFromCarPosition", &Car::OnOutFromCarPosition).Required();
    schema.Field("wheels", &Car::wheels).Required();
    schema.Field("motorForce", &Car::motorForce);
    schema.Field("maxSteerAngle", &Car::maxSteerAngle);
    schema.Field("frontLeftWheel", &Car::frontLeftWheel).Required();
    schema.Field("frontRightWheel", &Car::frontRightWheel).Required();
    schema.Field("rearLeftWheel", &Car::rearLeftWheel).Required();
    schema.Field("rearRightWheel", &Car::rearRightWheel).Required();
    schema.Field("frontLeftWheelTransform", &Car::frontLeftWheelTransform).Required();
    schema.Field("frontRightWheelTransform", &Car::frontRightWheelTransform).Required();
    schema.Field("rearLeftWheelTransform", &Car::rearLeftWheelTransform).Required();
    schema.Field("rearRightWheelTransform", &Car::rearRightWheelTransform).Required();
    schema.Field("centerOfMassObject", &Car::centerOfMassObject);
    schema.Field("brakeForce", &Car::brakeForce);
    schema.Field("gearRatios", &Car::gearRatios).NotEmpty();
    schema.Field("shiftThreshold", &Car::shiftThreshold);
    schema.Field("enable4x4", &Car::enable4x4);
    schema.Field("engineAudioSource", &Car::engineAudioSource).Required();
    schema.Field("engineStartAudioSource", &Car::engineStartAudioSource).Required();
    schema.Needs<RigidBody>();
}

void JsVehicleController::OnCreate() {
    wheelCollidersBrake = {frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel};
}

void JsVehicleController::SetUpCarSettings(const model::CarSettings& settings) {
    rb = Require<RigidBody>();
    _killMotorForce = static_cast<float>(settings.KillMotorForce);
    motorForce = static_cast<float>(settings.MotorForce);
    maxSteerAngle = static_cast<float>(settings.MaxSteeringAngle);
    brakeForce = static_cast<float>(settings.BrakeForce);
    // A new gearbox starts in first gear, so calling this during a ride would also drop the gear.
    _gearbox = Gearbox({gearRatios, shiftThreshold, settings.StopSpeedThreshold});
    wheels->SetActive(true);
}

void JsVehicleController::OnCarEnter(Camera& uiCamera, JSInputController& mobileControls, SceneObject& playerTransform,
                                     SceneObject& playerModel) {
    if (!MobileInputController) MobileInputController = mobileControls;
    SetEnabled(true);
    OpenVehicleCamera(*CarCamera, *CarVirtualCamera, uiCamera);
    if (!_playerMovement) {
        _playerMovement = playerTransform;
        _playerModel = playerModel;
    }
    _playerModel->SetActive(false);
    OnOutFromCarPosition->Take(*_playerMovement);
    OnCarEnterEvent.Raise();
}

void JsVehicleController::OnCarExit() {
    OnCarExitEvent.Raise();
    // OnFrame() decides the torque during a ride, but stops once the component is disabled. The
    // wheels keep the value written here, which is what holds the empty car.
    SetBrakeTorque(brakeForce);
    CloseVehicleCamera(*CarCamera, *CarVirtualCamera);
    OnOutFromCarPosition->Release();
    // Shown only after the seat has put the player outside, so the body does not appear within the
    // hull.
    _playerModel->SetActive(true);
    SetEnabled(false);
}

void JsVehicleController::OnFrame() {
    if (centerOfMassObject) {
        // Converted to the vehicle's own space, and taken anew each frame, so the centre of mass
        // follows its marker if that moves.
        rb->SetCenterOfMass(Object().WorldTransform().InverseTransformPoint(centerOfMassObject->Position()));
    }
    OnOutFromCarPosition->Pin();
    UpdateWheelPoses();
    // Written even when not braking, because zero is what frees the wheels that the last exit left
    // braked.
    SetBrakeTorque(IsBraking() ? brakeForce : 0);
}

void JsVehicleController::OnPhysicsStep() {
    const JSInputController* input = MobileInputController.Get();
    const float speedValue = SpeedValue();
    // Shifts before driving, so that this step's torque already uses the new ratio.
    _gearbox.Shift(frontLeftWheel->Rpm(), speedValue);
    // Without a panel, before the first boarding, there is no motor and the wheels point straight
    // ahead.
    Drive(input != nullptr ? input->GetVerticalInput() * motorForce : 0);
    frontLeftWheel->SteerAngle = input != nullptr ? input->GetHorizontalInput() * maxSteerAngle : 0;
    frontRightWheel->SteerAngle = frontLeftWheel->SteerAngle;
    UpdateWheelPoses();
    SoundEngine(speedValue);
}

float JsVehicleController::SpeedValue() const {
    // A full turn covers 2 * pi * radius, and this counts half of it. With a radius of 0.4 m, 500
    // rpm gives about 37.7, while the rim moves at about 75.4 km/h. Doubling it here would upset
    // the gear shifts and the engine's pitch.
    return frontLeftWheel->Radius() * kPi * frontLeftWheel->Rpm() * kKmhPerMetreAMinute;
}

bool JsVehicleController::IsBraking() const { return MobileInputController && MobileInputController->IsBraking(); }

void JsVehicleController::Drive(float motor) {
    // A negative dot product means that the body moves against its forward axis, whatever the
    // wheels do.
    const bool rollsBackward = glm::dot(Object().Forward(), rb->Velocity()) < 0;
    const bool coasts = rollsBackward && std::abs(motor) <= kIdleMotor && !IsBraking();
    // Applied per physics step to the whole velocity; about half of it is left after 14 steps.
    // Holding reverse or the brakes turns this off, so wanted movement is not damped.
    if (coasts) rb->SetVelocity(rb->Velocity() * kBreakDamping);

    // A motor of 50 in a gear of ratio 3 puts 150 newton-metres on each driven wheel.
    const float torque = coasts ? 0 : motor * _gearbox.Ratio();
    frontLeftWheel->MotorTorque = frontRightWheel->MotorTorque = torque;
    rearLeftWheel->MotorTorque = rearRightWheel->MotorTorque = enable4x4 ? torque : 0;
}

void JsVehicleController::SetBrakeTorque(float torque) {
    for (const Ref<WheelCollider>& wheel : wheelCollidersBrake) wheel->BrakeTorque = torque;
}

void JsVehicleController::UpdateWheelPoses() {
    UpdateWheelPose(*frontLeftWheel, *frontLeftWheelTransform);
    UpdateWheelPose(*frontRightWheel, *frontRightWheelTransform);
    UpdateWheelPose(*rearLeftWheel, *rearLeftWheelTransform);
    UpdateWheelPose(*rearRightWheel, *rearRightWheelTransform);
}

void JsVehicleController::SoundEngine(float speedValue) {
    // Reverse sounds like forward, as the sign is dropped. A speed value of 50 gives 0.5, for
    // which the pitch aims at 1.25, halfway between idle and top.
    const float revs =
        std::abs(speedValue) > kMovingSpeedValue ? Clamp01(std::abs(speedValue) / kTopPitchSpeedValue) : 0;
    float& pitch = engineAudioSource->Pitch;
    // Closes a share of the gap: a tenth in a step of 0.02 s. The clamp keeps a step longer than
    // 0.2 s from overshooting the target.
    pitch = std::lerp(pitch, std::lerp(kIdlePitch, kTopPitch, revs), Clamp01(kPitchCatchUpPerSecond * DeltaTime()));

    // Takes the signed speed, so rolling backward does not count as starting. The flag is never
    // reset, so the start sound plays once for each car.
    if (!hasStartedMoving && speedValue > kMovingSpeedValue) {
        engineStartAudioSource->Play();
        hasStartedMoving = true;
    }
}

Routine JsVehicleController::StartEngineLoop() {
    // The flag is set in SoundEngine(), so the running sound begins a fixed delay after the start
    // sound does, however long that one lasts.
    auto firstMove = Until([this] { return hasStartedMoving; });
    co_await firstMove;
    co_await Seconds(kEngineLoopDelaySeconds);
    engineAudioSource->Play();
}

void JsVehicleController::OnCollisionEnter(const Collision& collision) {
    const auto* victim = collision.other.GetComponent<model::CreatedObject>();
    if (victim == nullptr || !victim->Health) return;

    // Both sides are squared, which saves a root: a setting of 25 means 5 metres a second.
    const bool isFast = LengthSquared(rb->Velocity()) >= _killMotorForce;
    const model::CreatedObjectType type = victim->CreatedObjectType;
    // An Entity dies at any touch, even of a standing car; an Entity2D only when the car is fast
    // enough.
    if (type == model::CreatedObjectType::Entity || (type == model::CreatedObjectType::Entity2D && isFast)) {
        victim->Health->Death();
    }
}

}
