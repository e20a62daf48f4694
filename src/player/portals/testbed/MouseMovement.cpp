/*
 * Adds up smoothed mouse movement each frame, then writes the pitch to this object and the yaw to
 * the character above it, with the pointer captured from the start.
 */
#include "player/portals/testbed/MouseMovement.h"

#include <algorithm>

#include "platform/device/Input.h"
#include "player/portals/testbed/PlayerController.h"

namespace player {
namespace {

constexpr float kMaxPitch = 90;

}

void MouseMovement::Describe(Schema<MouseMovement>& schema) {
    schema.Field("sensitivity", &MouseMovement::sensitivity);
    schema.Field("smoothing", &MouseMovement::smoothing).Above(0);
}

void MouseMovement::OnStart() {
    Character = Object().GetComponentInParent<PlayerController>();
    GetWorld().Get<Input>().SetPointerCaptured(true);
}

void MouseMovement::OnFrame() {
    const Input& input = GetWorld().Get<Input>();
    const Vec2 target = Vec2(input.Axis("Mouse X"), input.Axis("Mouse Y")) * sensitivity * smoothing;
    // With smoothing 2 and sensitivity 1, a single move of 1 makes a target of 2 and turns by 1,
    // then 0.5, then 0.25, nearing 2 in all. Smoothing of 1 or less takes the whole target at
    // once.
    changeinDelta = glm::mix(changeinDelta, target, Clamp01(1 / smoothing));
    mouseLook += changeinDelta;
    // Stops the view at straight up and straight down, while the yaw may grow without limit.
    mouseLook.y = std::clamp(mouseLook.y, -kMaxPitch, kMaxPitch);

    Object().SetLocalRotation(AngleAxis(-mouseLook.y, kRight));
    Character->Object().SetLocalRotation(AngleAxis(mouseLook.x, kUp));
}

}
