#pragma once

#include "platform/assets/Read.h"
#include "platform/core/Bounds.h"

namespace platform {

/// Room kept free inside the four edges of a rectangle.
struct Insets {
    Vec2 bottomLeft{0};
    Vec2 topRight{0};

    Vec2 Total() const { return bottomLeft + topRight; }
    Rect Inside(const Rect& rect) const { return {rect.min + bottomLeft, rect.max - topRight}; }
};

/// One number for all edges, `[sides, top and bottom]`, or `[left, top, right, bottom]`.
inline void Read(const Node& node, Insets& insets, const Reading& reading) {
    if (node.IsList() && node.Items().size() > 2) {
        const auto edges = ReadAs<Vec4>(node, reading);
        insets = {{edges[0], edges[3]}, {edges[2], edges[1]}};
    } else {
        insets.bottomLeft = insets.topRight = ReadAs<Vec2>(node, reading);
    }
}

}
