/*
 * Moves an aircraft between two states, flown and left standing, and flies it while there is a
 * pilot. SetUpMovement must come before the first boarding, because it fetches the body that the
 * other methods use. In flight, OnFrame smooths the tilt from the stick, and OnPhysicsStep moves
 * the body, turns it and applies that tilt. PlaneMovement changes the flight through the virtual
 * methods called on the way.
 */
#include "vehicles/aircraft/HelicopterMovement.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/Outline.h"
#include "platform/ui/widgets/Joystick.h"
#include "player/controls/JSCustomButton.h"
#include "vehicles/aircraft/PlayerHelicopter_UI.h"
#include "vehicles/boarding/Seat.h"
#include "vehicles/boarding/VehicleCamera.h"

namespace vehicles {

void HelicopterMovement::Describe(Schema<HelicopterMovement>& schema) {
    using Aircraft = HelicopterMovement;
    schema.Field("helicopterCamera", &Aircraft::helicopterCamera).Required();
    schema.Field("helicopterCinematicVirtualCamera", &Aircraft::helicopterCinematicVirtualCamera).Required();
    schema.Field("outHelicopterPosition", &Aircraft::outHelicopterPosition).Required();
    schema.Field("mainRotor", &Aircraft::mainRotor);
    schema.Field("rotorRotationDirection", &Aircraft::rotorRotationDirection);
    schema.Field("_heliSoundEffect", &Aircraft::_heliSoundEffect).Required();
    schema.Field("_anim", &Aircraft::_anim);
}

void HelicopterMovement::OnCreate() { _templateFollowOffsetZ = helicopterCinematicVirtualCamera->followOffset.z; }

void HelicopterMovement::SetUpMovement(const model::HelicopterSettings& settings) {
    _rigidbody = Require<RigidBody>();
    _helicopterSettings = settings;
    CloseVehicleCamera(*helicopterCamera, *helicopterCinematicVirtualCamera);
}

void HelicopterMovement::OnHelicopterEnter(Camera& uiCamera, PlayerHelicopter_UI& playerHelicopterUI,
                                           SceneObject& playerTransform) {
    SetEnabled(true);
    // Height comes from the two buttons alone, so gravity must not pull at the body in flight.
    _rigidbody->SetUseGravity(false);
    _rigidbody->SetConstraints(RigidBodyConstraints::None);
    // From the template's offset, not the last one: else the camera would back further off at every boarding.
    helicopterCinematicVirtualCamera->followOffset.z = _templateFollowOffsetZ - Object().LocalScale().z;
    Require<Outline>().SetEnabled(false);
    // Called after the constraints are cleared, so that a derived aircraft can set its own.
    OnPlaneEnter();

    // Only the first boarding sets the panel and the pilot; later ones keep them, whatever is
    // passed in. The camera argument is used each time.
    if (!PlayerHelicopterUIController) {
        PlayerHelicopterUIController = playerHelicopterUI;
        _playerTransform = playerTransform;
    }
    outHelicopterPosition->Take(*_playerTransform);
    _heliSoundEffect->SetEnabled(true);
    if (_anim) _anim->SetEnabled(true);
    // Listeners reach the panel through PlayerHelicopterUIController, so it must be set by now.
    OnHelicopterEnterEvent.Raise();
    OpenVehicleCamera(*helicopterCamera, *helicopterCinematicVirtualCamera, uiCamera);
}

void HelicopterMovement::OnHelicopterExit() {
    SetEnabled(false);
    _rigidbody->SetUseGravity(true);
    OnPlaneExit();
    OnHelicopterExitEvent.Raise();
    // Everything but vertical movement is frozen, rotation included, so gravity can only bring the
    // body straight down.
    _rigidbody->SetConstraints(~RigidBodyConstraints::FreezePositionY);
    outHelicopterPosition->Release();
    CloseVehicleCamera(*helicopterCamera, *helicopterCinematicVirtualCamera);
    _rigidbody->SetVelocity(Vec3(0));
}

void HelicopterMovement::OnFrame() {
    if (!PlayerHelicopterUIController) return;
    outHelicopterPosition->Pin();
    FollowStickWithTilt();
    if (mainRotor)
        mainRotor->SetLocalRotation(glm::normalize(mainRotor->LocalRotation() * FromEuler(rotorRotationDirection)));
}

// Works out the tilt in degrees for UpdateRoll, each axis by itself: the stick decides where it is
// off centre, the idle sway where it is not. With a RollMultiplier of 20, a stick at 0.5 aims for
// 10 degrees. A RollSpeed of 2 in a frame of 0.02 seconds covers 0.04 of the way, so the first
// step from level gives 0.4.
void HelicopterMovement::FollowStickWithTilt() {
    const model::HelicopterSettings& settings = _helicopterSettings;
    const Vec2 lean = PlayerHelicopterUIController->HelicopterJoystick->Direction() * settings.RollMultiplier;
    // A sway speed of 0 would divide by zero and tilt the vehicle by no number at all.
    const float swayPhase =
        settings.IdleRollSpeed != 0 ? static_cast<float>(GetWorld().Time().Now()) / settings.IdleRollSpeed : 0;
    const Vec2 sway = settings.IdleRollValue * std::sin(swayPhase);

    // Held to at most 1, so that a long frame lands on the target and does not overshoot it.
    const float catchUp = Clamp01(settings.RollSpeed * DeltaTime());
    _currentRollY = std::lerp(_currentRollY, lean.y != 0 ? lean.y : sway.y, catchUp);
    _currentRollx = std::lerp(_currentRollx, lean.x != 0 ? lean.x : sway.x, catchUp);
}

void HelicopterMovement::OnPhysicsStep() {
    if (!PlayerHelicopterUIController) return;
    const PlayerHelicopter_UI& panel = *PlayerHelicopterUIController;
    const model::HelicopterSettings& settings = _helicopterSettings;

    Move(Movement());

    const Vec3 climb = kUp * (settings.UpForce * DeltaTime());
    if (panel.UpForceButton->IsButtonPressed()) {
        Move(climb);
        ForwardForceIncrease();
    } else {
        NonInputMovement();
    }
    if (panel.DownForceButton->IsButtonPressed()) {
        Move(-climb);
        BackwardForceIncrease();
    } else {
        NonInputMovement();
    }

    const float turn = settings.AngleSpeed * panel.HelicopterJoystick->Horizontal() * DeltaTime();
    _rigidbody->MoveRotation(_rigidbody->Rotation() * AngleAxis(turn, kUp));
    _rigidbody->SetAngularVelocity(Vec3(0));  // or a scrape along the ground would leave it turning for good
    // Limits only the velocity that the body has picked up, keeping its direction: 45 with a
    // MaxSpeed of 30 is cut to 30. The steps made through Move are not part of it.
    if (glm::length(_rigidbody->Velocity()) > settings.MaxSpeed) {
        _rigidbody->SetVelocity(Normalized(_rigidbody->Velocity()) * settings.MaxSpeed);
    }
    UpdateRoll();
}

// Along the nose, tilt included, and backward when the stick is pulled. Half forward with a
// MaxSpeed of 30 gives 0.3 units in a step of 0.02 seconds.
Vec3 HelicopterMovement::Movement() const {
    const float push = PlayerHelicopterUIController->HelicopterJoystick->Vertical();
    return _rigidbody->Rotation() * kForward * (push * _helicopterSettings.MaxSpeed * DeltaTime());
}

void HelicopterMovement::NonInputMovement() { _rigidbody->SetVelocity(Vec3(0)); }

void HelicopterMovement::Move(const Vec3& displacement) {
    _rigidbody->MovePosition(_rigidbody->Position() + displacement);
}

// Keeps the heading and replaces the other two angles. A nose-down tilt of 10 and a right bank of
// 5 at heading 90 give (10, 90, -5); the bank is negated because a positive angle would roll to
// the left.
void HelicopterMovement::UpdateRoll() {
    _rigidbody->MoveRotation(FromEuler({_currentRollY, ToEuler(_rigidbody->Rotation()).y, -_currentRollx}));
}

// Takes away the speed and spin an impact gives, so the aircraft does not drift off after it.
void HelicopterMovement::OnCollisionEnter(const Collision& /*collision*/) {
    _rigidbody->SetVelocity(Vec3(0));
    _rigidbody->SetAngularVelocity(Vec3(0));
}

}
