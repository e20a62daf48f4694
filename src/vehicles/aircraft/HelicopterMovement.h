#pragma once

#include "Prelude.h"
#include "model/settings/HelicopterSettings.h"

namespace platform {
class Animator;
class AudioSource;
class Camera;
class FollowCamera;
class RigidBody;
}

namespace vehicles {

class PlayerHelicopter_UI;
class Seat;

/// Flies a helicopter by the player's flight panel. No force is at work: each physics step moves and turns the body
/// directly, so it goes only where it is sent. Without a pilot it can only fall straight down.
class HelicopterMovement : public Component {
public:
    static void Describe(Schema<HelicopterMovement>& schema);

    void SetUpMovement(const model::HelicopterSettings& settings);

    void OnHelicopterEnter(Camera& uiCamera, PlayerHelicopter_UI& playerHelicopterUI, SceneObject& playerTransform);
    void OnHelicopterExit();

    /// Empty until the first boarding, which it is kept from, with the pilot.
    Ref<PlayerHelicopter_UI> PlayerHelicopterUIController;

    Event<> OnHelicopterEnterEvent;
    Event<> OnHelicopterExitEvent;

protected:
    /// How far it flies forward in this physics step.
    virtual Vec3 Movement() const;
    /// In each step with the climb button held.
    virtual void ForwardForceIncrease() {}
    /// In each step with the descend button held.
    virtual void BackwardForceIncrease() {}
    /// In each step, once for each of the two buttons that is not held.
    virtual void NonInputMovement();
    virtual void OnPlaneEnter() {}
    virtual void OnPlaneExit() {}

    model::HelicopterSettings _helicopterSettings;
    Ref<RigidBody> _rigidbody;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;

    void Move(const Vec3& displacement);
    void FollowStickWithTilt();
    void UpdateRoll();

    Ref<Camera> helicopterCamera;
    Ref<FollowCamera> helicopterCinematicVirtualCamera;
    Ref<Seat> outHelicopterPosition;
    Ref<SceneObject> mainRotor;
    Vec3 rotorRotationDirection{0};  // degrees a frame, however long the frame
    Ref<AudioSource> _heliSoundEffect;
    Ref<Animator> _anim;

    Ref<SceneObject> _playerTransform;  // the pilot of the first boarding
    float _currentRollY = 0;            // degrees, nose down
    float _currentRollx = 0;            // degrees, banked to the right
    float _templateFollowOffsetZ = 0;   // each boarding backs the camera off from here, by the scale, and only once
};

}
