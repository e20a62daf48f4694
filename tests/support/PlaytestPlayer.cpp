/*
 * Steers the player by dragging the look field and leaning the joystick. `AimAt` and `WalkTo` give
 * `AimAtMoving` a function instead of a fixed point, so the target is worked out afresh for each
 * drag and what one drag leaves over is corrected by the next.
 */
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "player/controls/FixedTouchField.h"
#include "player/movement/PlayerMovement.h"
#include "support/Playtest.h"

namespace support {
namespace {

constexpr float kPixelsPerDegree = 5;  // near the look field's own; what is left over is put right in the next frame
constexpr float kAimedDegrees = 0.05F;
constexpr float kTrackedDegrees = 1;  // good enough for a target that will not keep still
constexpr int kAimFrames = 30;
constexpr float kSlowestWalk = 2;  // units a second

}

SceneObject& Playtest::Player() { return Find<player::PlayerMovement>().Object(); }

void Playtest::AimAt(Vec3 point, HeldFinger* finger) {
    AimAtMoving([point] { return point; }, finger);
}

void Playtest::AimAt(const SceneObject& target, HeldFinger* finger) {
    AimAtMoving([followed = Ref(target)] { return MiddleOfColliders(*followed); }, finger);
}

Vec3 Playtest::MiddleOfColliders(const SceneObject& object) {
    Bounds bounds;
    for (const Collider* collider : object.GetComponentsInChildren<Collider>()) {
        if (!collider->IsEnabled() || collider->IsTrigger()) continue;
        // Only the centres are gathered, not the extents: colliders centred at heights 0 and 3
        // give 1.5, however large each is.
        bounds.Include(collider->Object().WorldTransform().TransformPoint(collider->Center()));
    }
    return bounds.IsEmpty() ? object.Position() : bounds.Center();
}

void Playtest::WalkTo(Vec3 point, float within) {
    const SceneObject& player = Player();
    const auto wayLeft = [&] { return Flattened(point - player.Position()); };
    if (glm::length(wayLeft()) <= within) return;

    // Adding the flat way to the camera's own position keeps the aim level, and gives it the
    // heading from the player, not from the camera, to the point.
    AimAtMoving([&] { return Ref(Camera::Main(GetWorld()))->Object().Position() + wayLeft(); }, nullptr);
    const HeldFinger stick = PushJoystick({0, 1});
    // The time allowed grows with the distance: 10 units get 1 + 10 / 2 = 6 s.
    WaitUntil(
        fmt::format("the player has walked to ({}, {})", point.x, point.z),
        [&] { return glm::length(wayLeft()) <= within; }, 1 + glm::length(wayLeft()) / kSlowestWalk);
}

void Playtest::PlacePlayer(Vec3 position) {
    Player().SetPosition(position);
    Step();
}

void Playtest::AimAtMoving(const std::function<Vec3()>& target, HeldFinger* finger) {
    const Ref<player::FixedTouchField> field = Find<player::PlayerMovement>().FixedTouchField;
    const Ref<Camera> camera = Camera::Main(GetWorld());
    if (!camera) Fail("the player has no view to aim with");
    const auto degreesOff = [&] {
        const Vec3 wanted = ToEuler(LookRotation(target() - camera->Object().Position()));
        // The result is used as a drag, so the pitch is subtracted the other way round: dragging
        // towards +y has to lower `MoveY`.
        return Vec2(DeltaAngle(field->MoveX(), wanted.y), DeltaAngle(wanted.x, field->MoveY()));
    };

    // An own finger is lifted on return, while one passed in stays down.
    std::optional<HeldFinger> ownFinger;
    if (finger == nullptr) finger = &ownFinger.emplace(Hold(field->Object()));
    for (int frame = 0; frame < kAimFrames && glm::length(degreesOff()) > kAimedDegrees; ++frame) {
        // One frame for each correction: 12 degrees off make a drag of 60 pixels.
        finger->MoveBy(degreesOff() * kPixelsPerDegree);
    }
    const float missed = glm::length(degreesOff());
    if (missed > kTrackedDegrees) Fail(fmt::format("the aim stays {:.1f} degrees off", missed));
    Step();  // the camera, and then what follows the crosshair, catch up
}

}
