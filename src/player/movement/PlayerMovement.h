#pragma once

#include <vector>

#include "Prelude.h"

namespace platform {
class AudioClip;
class AudioSource;
class Joystick;
class RigidBody;
}

namespace player {

class FixedTouchField;
class JetpackController;

/// Walks the player where the camera looks. It is also what marks an object as the player.
///
/// Each physics step replaces the body's whole velocity, so gravity, the jetpack and blasts act within one step only.
class PlayerMovement final : public Component {
public:
    static void Describe(Schema<PlayerMovement>& schema);

    /// The joystick is off centre.
    bool IsMove() const { return _isMove; }

    Ref<player::FixedTouchField> FixedTouchField;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    void StraightenBody();
    void PlayStepSound();

    float speed = 5;  // times the length of a physics step, it gives units a second
    Ref<Joystick> playerJoystick;
    std::vector<const AudioClip*> stepClips;
    float minYPosition = -100;

    bool _isMove = false;
    Vec3 _startPosition{0};
    Ref<JetpackController> _jetpackController;
    Ref<AudioSource> _source;
    Ref<SceneObject> _playerCamera;
    Ref<RigidBody> _playerRb;
};

}
