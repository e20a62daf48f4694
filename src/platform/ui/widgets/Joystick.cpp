/*
 * Turns the finger's place into a direction, relative to where the stick was last laid out, and
 * moves the knob to match.
 */
#include "platform/ui/widgets/Joystick.h"

#include <algorithm>

#include "platform/scene/World.h"
#include "platform/ui/Ui.h"
#include "platform/ui/layout/UiRect.h"

namespace platform {

void Joystick::Describe(Schema<Joystick>& schema) {
    schema.Field("knob", &Joystick::knob);
    schema.Field("travel", &Joystick::travel).Above(0);
    schema.Field("deadZone", &Joystick::deadZone).AtLeast(0).AtMost(1);
}

void Joystick::OnDrag(const PointerEvent& event) {
    const Placement* placed = GetWorld().Get<Ui>().LastPlacement(Object());
    if (placed == nullptr) return;
    const Vec2 lean = (placed->ToLocal(event->position) - placed->area.Center()) / travel;
    const float length = glm::length(lean);
    // With a travel of 60, a finger 30 away gives 0.5, one 90 away is cut to 1, and one 3 away
    // falls in the dead zone and gives zero.
    Lean(length > deadZone ? lean / std::max(length, 1.0F) : Vec2(0));
}

void Joystick::Lean(Vec2 direction) {
    _direction = direction;
    if (knob) knob->SetAnchoredPosition(direction * travel);
}

}
