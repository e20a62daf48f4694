#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/device/Finger.h"

namespace platform {

/// One finger on a control, or what stands in for one. In screen pixels from the bottom left.
struct Pointer {
    FingerId id = 0;
    Vec2 position{0};
    /// In this frame.
    Vec2 movement{0};
};

/// A pointer's live record: whoever keeps it sees it refreshed each frame while the finger is down, and at rest after.
using PointerEvent = std::shared_ptr<const Pointer>;

/// A component that makes its object's rectangle a control. A control takes one finger at a time.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every pointer-down: also when the control is hidden or disabled meanwhile, or the window loses focus.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Follows the pointer-up of a finger that was lifted over the control.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

/// A component that follows the fingers that come down on its object's rectangle, or on a control below it.
/// That control loses the finger once it has clearly moved.
class DragHandler {
public:
    /// A finger has come down, and may start to drag.
    virtual void OnGrab(const PointerEvent& /*event*/) {}
    /// In each frame in which the finger moves.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnLetGo(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

}
