#pragma once

#include "Prelude.h"

namespace platform {
class AudioSource;
class RigidBody;
}

namespace player {

class PressHoldInput;

/// Lifts the player while the thrust button is held, and presses the player down while there is ground below.
/// Walking wipes the velocity in every step, so each force gives a steady speed, and the push is what makes a fall.
class JetpackController final : public Component {
public:
    static void Describe(Schema<JetpackController>& schema);

    /// From its creation on; nothing takes the jetpack away.
    bool IsJetpackActive() const { return IsCreated(); }
    /// Mind the name: true when there is *no* ground within `groundLayerLength` below.
    bool IsGrounded() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Ref<PressHoldInput> _jetpackButton;
    float _jetpackForce = 0;  // times the length of a physics step, it gives newtons
    Ref<AudioSource> _jetPackSource;
    float groundLayerLength = 0;
    LayerMask groundLayer;
    float downVelocity = 200;  // newtons

    Ref<RigidBody> _playerRb;
    bool _jetpackUp = false;
};

}
