#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

/// A few of the points, and the most by which their hull falls short of the hull of them all.
struct HullFit {
    std::vector<Vec3> corners;
    float shortfall = 0;
};

/// A few of the points, whose hull reaches as far as the hull of them all, short by no more than `tolerance`, in
/// every one of many directions spread evenly round; or as close as `most` points come. A box keeps its eight
/// corners, and a ball as many as it takes: few enough for a hull that is quick to collide.
HullFit FitHull(std::span<const Vec3> points, float tolerance, size_t most);
inline std::vector<Vec3> HullCorners(std::span<const Vec3> points, float tolerance, size_t most) {
    return FitHull(points, tolerance, most).corners;
}

}
