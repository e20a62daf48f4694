#pragma once

#include <array>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

/// One static collider as a closed convex mesh in world space.
struct LevelSolid {
    std::vector<Vec3> vertices;
    /// Indices of corners a, b, c, in the order that makes cross(b - a, c - a) point outward.
    std::vector<std::array<int, 3>> triangles;
};

}
