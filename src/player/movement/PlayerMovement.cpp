#include "player/movement/PlayerMovement.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/ui/widgets/Joystick.h"
#include "player/PlayerUIController.h"
#include "player/controls/FixedTouchField.h"
#include "player/movement/JetpackController.h"

namespace player {
namespace {

constexpr float kPutBackHeight = 3;      // above the start
constexpr float kSilentStepHeight = 10;  // above whatever is below

}

void PlayerMovement::Describe(Schema<PlayerMovement>& schema) {
    schema.Field("speed", &PlayerMovement::speed).AtLeast(0);
    schema.Field("playerJoystick", &PlayerMovement::playerJoystick).Required();
    schema.Field("stepClips", &PlayerMovement::stepClips).NotEmpty();
    schema.Field("minYPosition", &PlayerMovement::minYPosition);
    schema.Field("FixedTouchField", &PlayerMovement::FixedTouchField).Required();
    schema.Action("PlayStepSound", &PlayerMovement::PlayStepSound);
    schema.Needs<RigidBody>();
    schema.Needs<AudioSource>();
    schema.Needs<JetpackController>();
    schema.Needs<PlayerUIController>();
}

void PlayerMovement::OnCreate() {
    _source = Require<AudioSource>();
    _jetpackController = Require<JetpackController>();
    _startPosition = Object().Position();
    _playerRb = Require<RigidBody>();
    _playerCamera = Ref(Camera::Main(GetWorld()))->Object();
    FixedTouchField->SetupShootButton(Require<PlayerUIController>().ShootButton);
}

void PlayerMovement::OnFrame() {
    _isMove = !IsNearZero(playerJoystick->Direction());
    StraightenBody();
}

void PlayerMovement::OnPhysicsStep() {
    const Quat heading = LookRotation(_playerCamera->Forward());
    const Vec3 push{playerJoystick->Horizontal(), 0, playerJoystick->Vertical()};
    _playerRb->SetVelocity(heading * push * DeltaTime() * speed);

    if (_playerRb->Position().y <= minYPosition) Object().SetPosition(_startPosition + kUp * kPutBackHeight);
}

/// The body has no friction of its own, so a player knocked out in mid-stride would glide on.
void PlayerMovement::OnDisable() {
    _isMove = false;
    if (_playerRb) _playerRb->SetVelocity(Vec3(0));
}

/// Reading the quaternion's parts as degrees leaves at most one degree of any turn, and nothing a few frames later.
/// An upright body is left alone, since a move would interrupt the smoothing between physics steps.
void PlayerMovement::StraightenBody() {
    const Quat rotation = _playerRb->Rotation();
    if (rotation != kNoRotation) _playerRb->MoveRotation(FromEuler({rotation.x, rotation.y, rotation.z}));
}

void PlayerMovement::PlayStepSound() {
    const Ray down{Object().Position(), -kUp};
    if (_jetpackController->IsJetpackActive() && !GetWorld().Get<Physics>().Raycast(down, kSilentStepHeight)) return;
    _source->PlayOneShot(GetRandom().Pick(stepClips));
}

}
