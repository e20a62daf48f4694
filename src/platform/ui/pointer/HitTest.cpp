#include "platform/ui/pointer/HitTest.h"

#include "platform/ui/pointer/Pointer.h"
#include "platform/ui/widgets/Image.h"

namespace platform {
namespace {

bool TakesPointers(const SceneObject& object) {
    const auto* image = object.GetComponent<Image>();
    const bool blocks = image != nullptr && image->IsEnabled() && image->BlocksPointers;
    return blocks || Handles<PointerHandler>(object) || Handles<DragHandler>(object);
}

}

SceneObject* HitTest(const Placements& placements, Vec2 point) {
    const auto& all = placements.All();
    const auto hit = std::find_if(all.rbegin(), all.rend(), [point](const Placement& placed) {
        return placed.IsLive() && placed.Contains(point) && TakesPointers(*placed.object);
    });
    return hit != all.rend() ? hit->object.Get() : nullptr;
}

}
