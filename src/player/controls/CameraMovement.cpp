/*
 * Turns its object from the last finger in the input list, adding that finger's movement to a
 * stored yaw and pitch.
 */
#include "player/controls/CameraMovement.h"

#include <algorithm>

#include "platform/device/Input.h"
#include "platform/ui/Ui.h"
#include "platform/ui/layout/UiRect.h"

namespace player {

void CameraMovement::Describe(Schema<CameraMovement>& schema) {
    schema.Field("touchXSpeed", &CameraMovement::touchXSpeed);
    schema.Field("touchYSpeed", &CameraMovement::touchYSpeed);
    schema.Field("minYRotation", &CameraMovement::minYRotation);
    schema.Field("maxYRotation", &CameraMovement::maxYRotation);
    schema.Field("controlZone", &CameraMovement::controlZone).Required();
    // std::clamp in OnFrame has undefined behaviour when its lower limit is above its upper one.
    schema.Check([](const CameraMovement& look) {
        return look.minYRotation <= look.maxYRotation ? "" : "minYRotation must not be above maxYRotation";
    });
}

void CameraMovement::OnFrame() {
    const std::vector<Finger>& fingers = GetWorld().Get<Input>().Fingers();
    if (fingers.empty()) return;
    const Finger& touch = fingers.back();
    if (touch.phase != FingerPhase::Moved) return;
    // Tested on the current position, so a finger that slides out of the zone stops turning the
    // view until it returns.
    if (!GetWorld().Get<Ui>().Contains(controlZone->Object(), touch.position)) return;

    yaw += touchXSpeed * touch.movement.x;
    // At speed 2, a movement of 10 in y takes 20 degrees off the pitch. With both limits at their
    // default of 0, the pitch stays 0.
    pitch = std::clamp(pitch - touchYSpeed * touch.movement.y, minYRotation, maxYRotation);
    Object().SetRotation(FromEuler({pitch, yaw, 0}));
}

}
