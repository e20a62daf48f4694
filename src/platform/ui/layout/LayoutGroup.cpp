#include "platform/ui/layout/LayoutGroup.h"

namespace platform {

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("spacing", &LayoutGroup::spacing);
    schema.Field("padding", &LayoutGroup::padding);
    schema.Field("align", &LayoutGroup::align);
}

Vec2 LayoutGroup::WantedSize(Vec2 room) const { return Pack(Items(), room - padding.Total()).size + padding.Total(); }

void LayoutGroup::Arrange(const Rect& area) const {
    const Rect inner = padding.Inside(area);
    const std::vector<UiRect*> items = Items();
    const Block block = Pack(items, inner.Size());
    const Vec2 topLeft = inner.min + (inner.Size() - block.size) * align.min + Vec2(0, block.size.y);
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->Occupy({topLeft + block.slots[i].min, topLeft + block.slots[i].max});
    }
}

std::vector<UiRect*> LayoutGroup::Items() const {
    std::vector<UiRect*> items;
    for (const SceneObject* child : Object().Children()) {
        auto* rect = child->IsActiveSelf() ? child->GetComponent<UiRect>() : nullptr;
        if (rect != nullptr && !rect->IgnoresLayout()) items.push_back(rect);
    }
    return items;
}

}
