#include "platform/ui/pointer/PointerRouter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/pointer/HitTest.h"

namespace platform {
namespace {

/// A finger that wobbles by less than this is still tapping.
constexpr float kDragThreshold = 12;  // canvas units

enum class Audience { Enabled, All };

template <class Handler>
SceneObject* NearestHandler(SceneObject& from) {
    if (Handles<Handler>(from)) return &from;
    const bool isTop = from.Parent() == nullptr || from.GetComponent<Canvas>() != nullptr;
    return isTop ? nullptr : NearestHandler<Handler>(*from.Parent());
}

template <class Handler>
void Tell(const Ref<SceneObject>& object, void (Handler::*message)(const PointerEvent&), const PointerEvent& event,
          Audience audience = Audience::Enabled) {
    if (!object) return;
    object->Send([&](Component& component) {
        Handler* handler = component.As<Handler>();
        if (handler != nullptr && (audience == Audience::All || component.IsEnabled())) (handler->*message)(event);
    });
}

}

void PointerRouter::Press(FingerId id, Vec2 position, SceneObject& hit) {
    Touch touch{.pointer = std::make_shared<Pointer>(Pointer{.id = id, .position = position}),
                .start = position,
                .pressed = NearestHandler<PointerHandler>(hit),
                .dragged = NearestHandler<DragHandler>(hit)};
    if (IsHeld(touch.pressed.Get())) return;
    if (IsHeld(touch.dragged.Get())) touch.dragged = nullptr;
    if (touch.Control() == nullptr) return;

    _touches[id] = touch;
    Tell(touch.pressed, &PointerHandler::OnPointerDown, touch.pointer);
    Tell(touch.dragged, &DragHandler::OnGrab, touch.pointer);
}

void PointerRouter::Move(FingerId id, Vec2 position, Vec2 movement) {
    const auto found = _touches.find(id);
    if (found == _touches.end()) return;
    Touch& touch = found->second;
    touch.pointer->position = position;
    touch.pointer->movement = movement;
    if (!touch.dragged || IsNearZero(movement)) return;

    if (touch.pressed && touch.pressed != touch.dragged) {
        if (!HasClearlyMoved(touch)) return;
        Tell(std::exchange(touch.pressed, nullptr), &PointerHandler::OnPointerUp, touch.pointer, Audience::All);
    }
    Tell(touch.dragged, &DragHandler::OnDrag, touch.pointer);
}

void PointerRouter::Lift(FingerId id) { End(id, true); }

void PointerRouter::Cancel(FingerId id) { End(id, false); }

void PointerRouter::ReleaseHidden() {
    std::vector<FingerId> stranded;
    for (const auto& [id, touch] : _touches) {
        if (touch.Control() == nullptr || _placements.Find(*touch.Control()) == nullptr) stranded.push_back(id);
    }
    for (const FingerId id : stranded) Cancel(id);
}

SceneObject* PointerRouter::HeldBy(FingerId id) const {
    const auto found = _touches.find(id);
    return found != _touches.end() ? found->second.Control() : nullptr;
}

bool PointerRouter::IsHeld(const SceneObject* object) const {
    return object != nullptr && std::ranges::any_of(_touches, [object](const auto& entry) {
               return entry.second.pressed == object || entry.second.dragged == object;
           });
}

bool PointerRouter::HasClearlyMoved(const Touch& touch) const {
    const Placement* placed = _placements.Find(*touch.dragged);
    return placed != nullptr &&
           glm::distance(touch.start, touch.pointer->position) > kDragThreshold * placed->pixelsPerUnit;
}

void PointerRouter::End(FingerId id, bool mayClick) {
    const auto entry = _touches.extract(id);
    if (entry.empty()) return;
    const Touch& touch = entry.mapped();
    touch.pointer->movement = Vec2(0);

    SceneObject* under = mayClick ? HitTest(_placements, touch.pointer->position) : nullptr;
    const bool clicks = under != nullptr && touch.pressed == NearestHandler<PointerHandler>(*under);
    Tell(touch.pressed, &PointerHandler::OnPointerUp, touch.pointer, Audience::All);
    if (clicks) Tell(touch.pressed, &PointerHandler::OnPointerClick, touch.pointer);
    Tell(touch.dragged, &DragHandler::OnLetGo, touch.pointer, Audience::All);
}

}
