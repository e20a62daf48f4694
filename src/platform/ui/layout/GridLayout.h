#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace platform {

/// Gives each child one cell, in reading order.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Schema<GridLayout>& schema);

private:
    Block Pack(const std::vector<UiRect*>& items, Vec2 room) const override;

    Vec2 cell{100};
    int columns = 0;  // 0: as many as fit
};

}
