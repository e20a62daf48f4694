#include "platform/ui/layout/Placements.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/layout/Appearance.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/widgets/ScrollView.h"

namespace platform {
namespace {

Placement WholeScreen(const Canvas& canvas) {
    Placement screen;
    screen.pixelsPerUnit = canvas.PixelsPerUnit();
    const Vec2 half = canvas.PixelRect().Size() / screen.pixelsPerUnit / 2.0F;
    screen.area = {-half, half};
    screen.toScreen = {.position = Vec3(canvas.PixelRect().Center(), 0), .scale = Vec3(screen.pixelsPerUnit)};
    screen.toPicture = screen.toScreen;
    return screen;
}

bool IsScaledToNothing(const SceneObject& object) {
    const Vec3 scale = glm::abs(object.LocalScale());
    return std::min(scale.x, scale.y) < kSmallestScale;
}

}

void Placements::Rebuild(std::span<Canvas* const> canvases) {
    _all.clear();
    for (const Canvas* canvas : canvases) {
        const Placement screen = WholeScreen(*canvas);
        if (auto* rect = canvas->GetComponent<UiRect>()) rect->HangIn(screen.area);
        Add(canvas->Object(), screen);
    }
}

const Placement* Placements::Find(const SceneObject& object) const {
    const auto found = std::ranges::find_if(_all, [&](const Placement& placed) { return placed.object == &object; });
    return found != _all.end() && found->IsLive() ? &*found : nullptr;
}

/// `placement` comes in as the parent's.
void Placements::Add(SceneObject& object, Placement placement) {
    if (IsScaledToNothing(object)) return;
    placement.object = object;
    if (const auto* rect = object.GetComponent<UiRect>()) placement.area = rect->Area();
    placement.toScreen = placement.toScreen * object.LocalTransform();
    placement.toPicture = placement.toPicture * object.LocalTransform();
    for (const AppearanceSource* source : object.GetComponents<AppearanceSource>()) {
        const Appearance appearance = source->GetAppearance();
        placement.tint = placement.tint * appearance.tint;
        placement.toPicture.scale *= appearance.scale;
    }
    _all.push_back(placement);
    if (!object.Children().empty()) AddChildren(object, placement);
}

void Placements::AddChildren(const SceneObject& object, Placement placement) {
    const auto* group = object.GetComponent<LayoutGroup>();
    if (group != nullptr) group->Arrange(placement.area);
    for (const SceneObject* child : object.Children()) {
        auto* rect = child->IsActiveSelf() ? child->GetComponent<UiRect>() : nullptr;
        if (rect != nullptr && (group == nullptr || rect->IgnoresLayout())) rect->HangIn(placement.area);
    }

    if (auto* scrollView = object.GetComponent<ScrollView>()) {
        scrollView->KeepContentIn(placement.area);
        const Rect window = placement.ScreenRect();
        placement.clip = placement.clip.value_or(window).Intersection(window);
    }

    for (SceneObject* child : object.Children()) {
        if (child->IsActiveSelf() && child->GetComponent<Canvas>() == nullptr) Add(*child, placement);
    }
}

}
