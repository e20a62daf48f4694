/*
 * Gathers drags into a yaw and a pitch, and writes them to the camera in every frame. Drags come
 * from the field's own events or, while firing, from the event that the fire button stored.
 */
#include "player/controls/FixedTouchField.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "player/controls/JSCustomButton.h"

namespace player {
namespace {

constexpr float kFullTurn = 360;

}

void FixedTouchField::Describe(Schema<FixedTouchField>& schema) {
    schema.Field("_camera", &FixedTouchField::_camera).Required();
    schema.Field("_sensetivity", &FixedTouchField::_sensetivity).Above(0);
    schema.Field("MinMoveY", &FixedTouchField::MinMoveY);
    schema.Field("MaxMoveY", &FixedTouchField::MaxMoveY);
    schema.Check([](const FixedTouchField& field) {
        return field.MinMoveY <= field.MaxMoveY ? "" : "MinMoveY must not be above MaxMoveY";
    });
}

void FixedTouchField::OnFrame() {
    SceneObject& camera = _camera->Object();
    camera.SetRotation(FromEuler({_moveY, _moveX, camera.EulerAngles().z}));
    // A pressed button has already stored its event, so there is a record to read. The turn shows
    // in the next frame, as the rotation is written first.
    if (IsFiring()) Drag(_shootButton->GetPointerEventData());
}

void FixedTouchField::OnDrag(const PointerEvent& event) {
    if (!IsFiring()) Drag(event);
}

void FixedTouchField::Drag(const PointerEvent& event) {
    const Vec2 turn = event->movement / _sensetivity;
    _moveY = std::clamp(_moveY - turn.y, MinMoveY, MaxMoveY);

    float yaw = _moveX + turn.x;
    // With yaw at 355, a 60 pixel drag at sensitivity 6 adds 10 degrees: 365 wraps to 5.
    if (yaw < -kFullTurn) yaw += kFullTurn;
    if (yaw > kFullTurn) yaw -= kFullTurn;
    _moveX = std::clamp(yaw, -kFullTurn, kFullTurn);
}

bool FixedTouchField::IsFiring() const { return _shootButton && _shootButton->IsButtonPressed(); }

}
