#include "platform/ui/layout/GridLayout.h"

#include <algorithm>

namespace platform {

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Base<LayoutGroup>();
    schema.Field("cell", &GridLayout::cell).Above(0);
    schema.Field("columns", &GridLayout::columns).AtLeast(0);
}

LayoutGroup::Block GridLayout::Pack(const std::vector<UiRect*>& items, Vec2 room) const {
    const Vec2 pitch = glm::max(cell + spacing, 1.0F);
    const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>((room.x + spacing.x) / pitch.x));
    Block block;
    for (int i = 0; i < std::ssize(items); ++i) {
        const Vec2 offset = pitch * Vec2(i % perRow, i / perRow);
        block.slots.push_back(Slot(offset, cell));
        block.size = glm::max(block.size, offset + cell);
    }
    return block;
}

}
