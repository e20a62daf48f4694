#pragma once

#include "platform/assets/Read.h"
#include "platform/core/Math.h"

namespace platform {

/// A point or a span of a rectangle, in fractions of it: (0, 0) is its bottom left, (1, 1) its top right.
struct Anchors {
    Vec2 min{0.5F};
    Vec2 max{0.5F};
};

/// A name such as `TopLeft`, `BottomEdge` or `Fill`; `[x, y]`; or `[xMin, yMin, xMax, yMax]`.
void Read(const Node& node, Anchors& anchors, const Reading& reading);

}
