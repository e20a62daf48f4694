/*
 * Keeps the scroll distance in the content's anchored position, counted from the start of the
 * content. Drags, glides and the wheel move it without regard to the ends; KeepContentIn, called
 * during layout when the sizes are known, brings it back within them. Positions asked for by the
 * game wait for that step as well.
 */
#include "platform/ui/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/World.h"
#include "platform/ui/Ui.h"
#include "platform/ui/layout/UiRect.h"

namespace platform {
namespace {

constexpr float kGlideDecay = 4;         // a second
constexpr float kSpeedTracking = 30;     // a second: how quickly a flick's speed follows the finger's
constexpr float kRestSpeed = 10;         // canvas units a second
constexpr float kWheelNotchLength = 90;  // canvas units

}

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::content).Required();
    schema.Field("direction", &ScrollView::direction);
}

void ScrollView::SetHorizontalPosition(float position) {
    if (direction == ScrollDirection::Horizontal) _wantedProgress = position;
}

void ScrollView::SetVerticalPosition(float position) {
    // Progress counts from the top, so a position of 0.25 is stored as 0.75. A call for the other
    // axis does nothing.
    if (direction == ScrollDirection::Vertical) _wantedProgress = 1 - position;
}

void ScrollView::TurnWheel(float notches) {
    _speed = 0;
    ScrollTo(Scrolled() - notches * kWheelNotchLength);
}

// Content of 1000 in a window of 400 has a range of 600: a wanted progress of 0.5 goes to 300, and
// a drag to 650 comes back to 600. Content shorter than the window has no range and stays at its
// start. While the content is inactive, a wanted position goes on waiting.
void ScrollView::KeepContentIn(const Rect& window) {
    if (!content || !content->Object().IsActiveSelf()) return;
    const float range = std::max(0.0F, (content->Area().Size() - window.Size())[Axis()]);
    const float wanted = _wantedProgress ? *_wantedProgress * range : Scrolled();
    const float allowed = std::clamp(wanted, 0.0F, range);
    // Without this, a glide would go on pushing against the end it has reached.
    if (_wantedProgress || allowed != wanted) _speed = 0;
    if (allowed != Scrolled()) ScrollTo(allowed);
    _wantedProgress.reset();
}

void ScrollView::OnGrab(const PointerEvent&) {
    _isGrabbed = true;
    _speed = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Placement* placed = GetWorld().Get<Ui>().LastPlacement(Object());
    if (placed == nullptr) return;
    // Converting both ends of the movement and subtracting leaves a distance in the view's own
    // units.
    const Vec2 moved = placed->ToLocal(event->position) - placed->ToLocal(event->position - event->movement);
    _draggedThisFrame = moved[Axis()] * Onward();
    ScrollTo(Scrolled() + _draggedThisFrame);
}

void ScrollView::OnLetGo(const PointerEvent&) { _isGrabbed = false; }

void ScrollView::OnCreate() {
    const bool vertical = direction == ScrollDirection::Vertical;
    // Stretches the content along the top or left edge with its pivot on that edge, so that an
    // anchored position of zero means unscrolled.
    content->Anchor = vertical ? Anchors{{0, 1}, {1, 1}} : Anchors{{0, 0}, {0, 1}};
    content->Pivot = (content->Anchor.min + content->Anchor.max) / 2.0F;
}

/// In real time, so that a list still glides while the game is paused.
void ScrollView::OnFrame() {
    const float seconds = GetWorld().Time().UnscaledDelta();
    // Taking the drag and clearing it makes a finger held still count as zero, so the speed dies
    // away before a late release.
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (_isGrabbed && seconds > 0) {
        // The old speed's share depends on the time passed, which keeps the feel alike at
        // different frame rates: at 1/60 second it is about 0.61, and the finger supplies the
        // rest.
        _speed = std::lerp(dragged / seconds, _speed, std::exp(-kSpeedTracking * seconds));
    } else if (std::abs(_speed) > kRestSpeed) {
        ScrollTo(Scrolled() + _speed * seconds);
        _speed *= std::exp(-kGlideDecay * seconds);
    }
}

float ScrollView::Scrolled() const { return content->AnchoredPosition()[Axis()] * Onward(); }

void ScrollView::ScrollTo(float distance) {
    Vec2 position = content->AnchoredPosition();
    position[Axis()] = distance * Onward();
    content->SetAnchoredPosition(position);
}

}
