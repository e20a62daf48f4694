/*
 * Moves an object by the input axes and lets it jump off the ground. Physics steps shift the
 * position directly, along the object's own heading, while the jump goes through the rigid body as
 * a force.
 */
#include "player/portals/testbed/PlayerController.h"

#include "platform/device/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace player {
namespace {

constexpr float kJumpNewtons = 100;

}

void PlayerController::Describe(Schema<PlayerController>& schema) {
    schema.Field("speed", &PlayerController::speed).AtLeast(0);
    schema.Field("jumpStrength", &PlayerController::jumpStrength).AtLeast(0);
    schema.Field("maxGroundDistance", &PlayerController::maxGroundDistance).AtLeast(0);
    schema.Needs<RigidBody>();
}

void PlayerController::OnStart() { _rigidbody = Require<RigidBody>(); }

void PlayerController::OnPhysicsStep() {
    const Input& input = GetWorld().Get<Input>();
    // At speed 5 and a step of 0.02 seconds, one axis at 1 gives 0.1 units a step; both at 1 give
    // about 0.14 diagonally.
    velocity = Vec2(input.Axis("Horizontal"), input.Axis("Vertical")) * speed * DeltaTime();
    Object().SetPosition(Object().Position() + Object().Rotation() * Vec3(velocity.x, 0, velocity.y));
}

void PlayerController::OnLateFrame() {
    // Measured from the object's own position, so the distance must cover the height of that point
    // above the ground.
    isGrounded = GetWorld().Get<Physics>().Raycast({Object().Position(), -kUp}, maxGroundDistance).has_value();
    if (isGrounded && GetWorld().Get<Input>().WasButtonPressed("Jump"))
        _rigidbody->AddForce(kUp * kJumpNewtons * jumpStrength);
}

}
