#pragma once

#include <optional>

#include "platform/core/Bounds.h"
#include "platform/scene/Component.h"
#include "platform/ui/pointer/Pointer.h"

namespace platform {

class UiRect;

enum class ScrollDirection { Horizontal, Vertical };
inline EnumNames NamesOf(ScrollDirection) { return {"Horizontal", "Vertical"}; }

/// A window on a longer child, its content, which is dragged or flicked along one axis and never past its ends.
/// It hangs the content from its own top or left edge, and clips all below it.
class ScrollView final : public BuiltInComponent, public DragHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    /// 0 is the left end, 1 the right. It holds for the content as it is when next laid out.
    void SetHorizontalPosition(float position);
    /// 0 is the bottom, 1 the top. It holds for the content as it is when next laid out.
    void SetVerticalPosition(float position);

    void TurnWheel(float notches);
    /// Its share of the layout: `window` is its own rectangle, and the content has been hung in it.
    void KeepContentIn(const Rect& window);

    void OnGrab(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnLetGo(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { _speed = 0; }

    int Axis() const { return direction == ScrollDirection::Horizontal ? 0 : 1; }
    /// Scrolling on moves the content up, or to the left.
    float Onward() const { return direction == ScrollDirection::Horizontal ? -1 : 1; }
    float Scrolled() const;
    void ScrollTo(float distance);

    Ref<UiRect> content;
    ScrollDirection direction = ScrollDirection::Vertical;

    std::optional<float> _wantedProgress;  // 0 at the start of the content, 1 at its end
    bool _isGrabbed = false;
    float _draggedThisFrame = 0;
    float _speed = 0;  // canvas units a second, onward
};

}
