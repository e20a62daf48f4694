#include "platform/ui/layout/LineLayout.h"

#include <algorithm>

namespace platform {

LayoutGroup::Block LineLayout::Pack(const std::vector<UiRect*>& items, Vec2 room) const {
    const int across = 1 - _axis;
    std::vector<Vec2> sizes;
    Block block;
    for (const UiRect* item : items) {
        sizes.push_back(item->SizeWithin({Vec2(0), room}));
        block.size[across] = std::max(block.size[across], sizes.back()[across]);
    }

    const Vec2 fromTopLeft{align.min.x, 1 - align.min.y};
    for (const Vec2 size : sizes) {
        Vec2 offset = (block.size - size) * fromTopLeft;
        offset[_axis] = block.slots.empty() ? 0 : block.size[_axis] + spacing[_axis];
        block.slots.push_back(Slot(offset, size));
        block.size[_axis] = offset[_axis] + size[_axis];
    }
    return block;
}

}
