/*
 * Runs the UI's part of a frame around one shared set of placements. LayOut rebuilds them from the
 * showing canvases, Draw paints them from first to last, and RoutePointers tests fingers against
 * them. Since pointers are routed before the new layout, a finger meets the controls where they
 * were last laid out. The queries that call LayOut replace those placements, so pointers to
 * earlier ones go stale.
 */
#include "platform/ui/Ui.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/Painter.h"
#include "platform/ui/pointer/HitTest.h"
#include "platform/ui/widgets/Text.h"

namespace platform {

void Ui::RoutePointers() {
    // Lets go of hidden controls before any finger moves.
    _router.ReleaseHidden();
    for (const Finger& finger : _input.Fingers()) Route(finger);
    _deskFingers.Update();
}

void Ui::LayOut() {
    // Canvases that are gone have to leave first, as the loop below uses each reference unchecked.
    std::erase(_canvases, nullptr);
    std::vector<Canvas*> showing;
    for (const Ref<Canvas>& canvas : _canvases) {
        if (canvas->IsShowing()) showing.push_back(canvas.Get());
    }
    // The sort must be stable: canvases of equal order stay in the order they were added, so the
    // later one is drawn on top.
    std::ranges::stable_sort(showing, {}, &Canvas::SortOrder);
    _placements.Rebuild(showing);
}

void Ui::Draw(DrawList& list) {
    _atlas.Trim();
    for (const Placement& placed : _placements.All()) {
        if (!placed.IsLive() || placed.tint.a <= 0) continue;
        // Skips an object that lies wholly outside its clip, such as a row scrolled out of view.
        if (placed.clip && placed.clip->Intersection(placed.ScreenRect()).IsEmpty()) continue;
        list.SetClip(placed.clip);
        for (const Graphic* graphic : placed.object->GetComponents<Graphic>()) {
            if (graphic->IsEnabled()) placed.object->Guard([&] { graphic->Paint(Painter(list, _atlas, placed)); });
        }
    }
    // The clip would otherwise stay on the list for whatever is drawn next.
    list.SetClip(std::nullopt);
}

bool Ui::Contains(const SceneObject& object, Vec2 point) const {
    const Placement* placed = _placements.Find(object);
    return placed != nullptr && placed->Contains(point);
}

SceneObject* Ui::ControlAt(Vec2 point) {
    LayOut();
    return HitTest(_placements, point);
}

std::optional<Rect> Ui::ScreenRectOf(const SceneObject& object) {
    LayOut();
    const Placement* placed = _placements.Find(object);
    if (placed == nullptr) return std::nullopt;
    const Rect whole = placed->ScreenRect();
    // Without a clip the rectangle is intersected with itself and comes back whole.
    const Rect seen = placed->clip.value_or(whole).Intersection(whole);
    return seen.IsEmpty() ? std::nullopt : std::optional(seen);
}

std::vector<const Text*> Ui::OverflowingTexts() {
    LayOut();
    std::vector<const Text*> overflowing;
    for (const Placement& placed : _placements.All()) {
        const auto* text = placed.object->GetComponent<Text>();
        if (text != nullptr && text->IsEnabled() && !text->FitsIn(placed.area.Size())) overflowing.push_back(text);
    }
    return overflowing;
}

void Ui::Add(Canvas& canvas) { _canvases.emplace_back(canvas); }

void Ui::Route(const Finger& finger) {
    if (finger.phase == FingerPhase::Began) {
        // A finger that lands on no control is not pressed, yet its later moves and its end still
        // reach the router.
        if (SceneObject* hit = HitTest(_placements, finger.position)) _router.Press(finger.id, finger.position, *hit);
        return;
    }
    // The move goes first, so that a lifted finger ends at its final position.
    _router.Move(finger.id, finger.position, finger.movement);
    if (finger.phase == FingerPhase::Ended) _router.Lift(finger.id);
    if (finger.phase == FingerPhase::Cancelled) _router.Cancel(finger.id);
}

}
