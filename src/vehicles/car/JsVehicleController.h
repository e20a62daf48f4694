#pragma once

#include <array>
#include <vector>

#include "Prelude.h"
#include "vehicles/car/Gearbox.h"

namespace platform {
class AudioSource;
class Camera;
class FollowCamera;
class RigidBody;
class WheelCollider;
}
namespace model {
struct CarSettings;
}

namespace vehicles {

class JSInputController;
class Seat;

/// Drives a car or a tank on four wheels, and kills the creatures that it touches.
/// It rolls freely until it is first boarded. Once left, it is disabled and stands braked, but still kills.
class JsVehicleController final : public Component {
public:
    static void Describe(Schema<JsVehicleController>& schema);

    void SetUpCarSettings(const model::CarSettings& settings);

    void OnCarEnter(Camera& uiCamera, JSInputController& mobileControls, SceneObject& playerTransform,
                    SceneObject& playerModel);
    void OnCarExit();

    /// Puts each visible wheel where its collider is.
    void UpdateWheelPoses();

    Ref<Camera> CarCamera;
    Ref<FollowCamera> CarVirtualCamera;
    Ref<Seat> OnOutFromCarPosition;
    /// Empty until the first boarding, which it is kept from.
    Ref<JSInputController> MobileInputController;

    /// Raised at the end of boarding.
    Event<> OnCarEnterEvent;
    /// Raised at the start of leaving.
    Event<> OnCarExitEvent;

private:
    void OnCreate() override;
    void OnStart() override { StartEngineLoop(); }
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;

    /// Half the front left wheel's rim speed in km/h; negative in reverse. Thresholds and pitch are tuned to it.
    float SpeedValue() const;
    bool IsBraking() const;
    void Drive(float motor);
    void SetBrakeTorque(float torque);
    void SoundEngine(float speedValue);
    Routine StartEngineLoop();

    Ref<SceneObject> wheels;
    Ref<WheelCollider> frontLeftWheel;
    Ref<WheelCollider> frontRightWheel;
    Ref<WheelCollider> rearLeftWheel;
    Ref<WheelCollider> rearRightWheel;
    Ref<SceneObject> frontLeftWheelTransform;
    Ref<SceneObject> frontRightWheelTransform;
    Ref<SceneObject> rearLeftWheelTransform;
    Ref<SceneObject> rearRightWheelTransform;
    Ref<SceneObject> centerOfMassObject;
    std::vector<float> gearRatios;
    float shiftThreshold = 5000;
    bool enable4x4 = false;
    Ref<AudioSource> engineAudioSource;
    Ref<AudioSource> engineStartAudioSource;

    // The entry's settings replace these three.
    float motorForce = 50;     // newton-metres on each driven wheel, before the gear ratio
    float maxSteerAngle = 30;  // degrees
    float brakeForce = 500;    // newton-metres on each wheel

    Ref<RigidBody> rb;
    std::array<Ref<WheelCollider>, 4> wheelCollidersBrake;
    Gearbox _gearbox;
    float _killMotorForce = 0;  // the squared speed from which a flat creature is run over
    bool hasStartedMoving = false;
    // The driver and the driver's visible body, kept from the first boarding.
    Ref<SceneObject> _playerMovement;
    Ref<SceneObject> _playerModel;
};

}
