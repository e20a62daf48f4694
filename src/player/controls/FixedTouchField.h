#pragma once

#include "Prelude.h"
#include "platform/ui/pointer/Pointer.h"

namespace platform {
class Camera;
}

namespace player {

class JSCustomButton;

/// The look field: a drag on it turns its camera. While the fire button is held, the finger on that button steers
/// instead, so that the player can aim while firing.
class FixedTouchField final : public Component, public DragHandler {
public:
    static void Describe(Schema<FixedTouchField>& schema);

    /// Yaw in degrees. A drag keeps it within -360..360.
    float MoveX() const { return _moveX; }
    /// Pitch in degrees; positive looks down.
    float MoveY() const { return _moveY; }
    void SetX(float rotation) { _moveX = rotation; }
    void SetupShootButton(Ref<JSCustomButton> shootButton) { _shootButton = shootButton; }

    void OnDrag(const PointerEvent& event) override;
    void Drag(const PointerEvent& event);

    float MinMoveY = 0;
    float MaxMoveY = 0;

private:
    void OnFrame() override;
    bool IsFiring() const;

    Ref<Camera> _camera;
    float _sensetivity = 6;  // pixels of drag for a degree of turn

    float _moveX = 0;
    float _moveY = 0;
    Ref<JSCustomButton> _shootButton;
};

}
