#pragma once

#include <vector>

#include "platform/ui/layout/UiRect.h"

namespace platform {

/// Places the rectangles of its active children, in their order.
class LayoutGroup : public BuiltInComponent, public SizedContent {
public:
    static void Describe(Schema<LayoutGroup>& schema);

    Vec2 WantedSize(Vec2 room) const final;
    void Arrange(const Rect& area) const;

protected:
    /// A block of slots whose top left corner is at (0, 0), so that it grows right and down.
    struct Block {
        std::vector<Rect> slots;
        Vec2 size{0};
    };

    /// `offset` leads right and down from the block's corner to the slot's top left.
    static Rect Slot(Vec2 offset, Vec2 size) {
        return {{offset.x, -offset.y - size.y}, {offset.x + size.x, -offset.y}};
    }

    /// One slot for each of the items, which have `room` inside the padding.
    virtual Block Pack(const std::vector<UiRect*>& items, Vec2 room) const = 0;

    Vec2 spacing{0};
    Anchors align;

private:
    std::vector<UiRect*> Items() const;

    Insets padding;
};

}
