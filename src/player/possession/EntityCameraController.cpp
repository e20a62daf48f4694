/*
 * Raises the follow camera's shoulder offset each frame in step with the touch field's vertical
 * movement, scaled by its maximum and held within a configured range.
 */
#include "player/possession/EntityCameraController.h"

#include <algorithm>

#include "platform/render/FollowCamera.h"
#include "player/controls/FixedTouchField.h"

namespace player {

void EntityCameraController::Describe(Schema<EntityCameraController>& schema) {
    schema.Field("virtualCamera", &EntityCameraController::virtualCamera).Required();
    schema.Field("_fixedTouchField", &EntityCameraController::_fixedTouchField).Required();
    schema.Field("yOffsetRange", &EntityCameraController::yOffsetRange);
    // std::clamp in OnFrame is undefined when its lower bound exceeds its upper one.
    schema.Check([](const EntityCameraController& rig) {
        return rig.yOffsetRange.x <= rig.yOffsetRange.y ? "" : "yOffsetRange must run from the least to the most";
    });
}

void EntityCameraController::OnFrame() {
    // With a range of 0.5 to 2, half the full movement gives 1, while no movement gives 0 and is
    // clamped to 0.5.
    const float lift = _fixedTouchField->MoveY() / _fixedTouchField->MaxMoveY * yOffsetRange.y;
    virtualCamera->shoulderOffset.y = std::clamp(lift, yOffsetRange.x, yOffsetRange.y);
}

}
