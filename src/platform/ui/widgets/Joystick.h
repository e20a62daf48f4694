#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/pointer/Pointer.h"

namespace platform {

class UiRect;

/// A stick that leans from the middle of its rectangle towards the finger on it. At a desk, W A S D push it.
class Joystick final : public BuiltInComponent, public PointerHandler, public DragHandler {
public:
    static void Describe(Schema<Joystick>& schema);

    /// No longer than 1; zero at rest.
    Vec2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent&) override { Lean(Vec2(0)); }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnDisable() override { Lean(Vec2(0)); }
    void Lean(Vec2 direction);

    Ref<UiRect> knob;
    float travel = 60;      // canvas units from the middle to a full lean
    float deadZone = 0.1F;  // of the travel

    Vec2 _direction{0};
};

}
