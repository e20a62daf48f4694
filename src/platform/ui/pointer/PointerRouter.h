#pragma once

#include <map>
#include <memory>

#include "platform/ui/layout/Placements.h"
#include "platform/ui/pointer/Pointer.h"

namespace platform {

/// Ties each finger to the control that it came down on, and tells that control's components what the finger does.
class PointerRouter {
public:
    explicit PointerRouter(const Placements& placements) : _placements(placements) {}

    /// The finger goes to the nearest handlers at or above `hit`.
    void Press(FingerId id, Vec2 position, SceneObject& hit);
    // These three do nothing for a finger that holds no control.
    void Move(FingerId id, Vec2 position, Vec2 movement);
    void Lift(FingerId id);
    /// Lifts it without a click.
    void Cancel(FingerId id);

    /// Cancels the fingers whose controls are no longer shown.
    void ReleaseHidden();

    /// The control that the finger holds, or null.
    SceneObject* HeldBy(FingerId id) const;

private:
    struct Touch {
        std::shared_ptr<Pointer> pointer;
        Vec2 start{0};
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;

        SceneObject* Control() const { return pressed ? pressed.Get() : dragged.Get(); }
    };

    bool IsHeld(const SceneObject* object) const;
    bool HasClearlyMoved(const Touch& touch) const;
    void End(FingerId id, bool mayClick);

    const Placements& _placements;
    std::map<FingerId, Touch> _touches;
};

}
