#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct Primitive;

/// The bare triangles of one primitive, in its own space. A triangle's cross product points outwards.
struct Surface {
    struct Point {
        Vec3 position;
        Vec3 normal;
    };
    using Triangle = std::array<std::uint32_t, 3>;

    /// Strays from the true shape by about `tolerance` at most.
    static Surface Of(const Primitive& primitive, float tolerance);

    std::vector<Point> points;
    std::vector<Triangle> triangles;
};

}
