#pragma once

#include "Prelude.h"

namespace platform {
class RigidBody;
}

namespace player {

/// Walks and jumps the workshop's player from the keyboard.
class PlayerController final : public Component {
public:
    static void Describe(Schema<PlayerController>& schema);

    float speed = 5;
    float jumpStrength = 2;
    float maxGroundDistance = 1;
    bool isGrounded = false;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    Vec2 velocity{0};  // units a physics step, sideways and ahead
    Ref<RigidBody> _rigidbody;
};

}
