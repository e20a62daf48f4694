#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace platform {

/// Lines its children up along one axis, each at its own size.
class LineLayout : public LayoutGroup {
protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    Block Pack(const std::vector<UiRect*>& items, Vec2 room) const override;

    int _axis;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    static void Describe(Schema<RowLayout>& schema) { schema.Base<LayoutGroup>(); }
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    static void Describe(Schema<ColumnLayout>& schema) { schema.Base<LayoutGroup>(); }
    ColumnLayout() : LineLayout(1) {}
};

}
