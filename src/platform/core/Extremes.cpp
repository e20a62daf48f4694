#include "platform/core/Extremes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr int kDirections = 512;

/// Along a spiral from pole to pole, each turned by the golden angle from the last, which spreads them evenly.
const std::array<Vec3, kDirections>& Directions() {
    static const std::array<Vec3, kDirections> directions = [] {
        std::array<Vec3, kDirections> spread{};
        const float goldenAngle = kPi * (3 - std::sqrt(5.0F));
        for (int i = 0; i < kDirections; ++i) {
            const float y = 1 - (2 * static_cast<float>(i) + 1) / kDirections;
            const float across = std::sqrt(std::max(0.0F, 1 - y * y));
            const float angle = goldenAngle * static_cast<float>(i);
            spread[static_cast<size_t>(i)] = {across * std::cos(angle), y, across * std::sin(angle)};
        }
        return spread;
    }();
    return directions;
}

}

HullFit FitHull(std::span<const Vec3> points, float tolerance, size_t most) {
    if (points.empty()) return {};
    const std::array<Vec3, kDirections>& directions = Directions();
    // How far all the points reach in each direction, and which one does; then how far those chosen so far reach.
    std::array<size_t, kDirections> furthest{};
    std::array<float, kDirections> reach{};
    std::array<float, kDirections> chosenReach{};
    for (size_t d = 0; d < kDirections; ++d) {
        reach[d] = glm::dot(points[0], directions[d]);
        for (size_t point = 1; point < points.size(); ++point) {
            const float along = glm::dot(points[point], directions[d]);
            if (along > reach[d]) {
                reach[d] = along;
                furthest[d] = point;
            }
        }
        chosenReach[d] = -kInfinity;
    }
    // Each time, the point that reaches furthest where the chosen ones fall shortest.
    HullFit fit;
    while (true) {
        size_t worst = 0;
        for (size_t d = 1; d < kDirections; ++d) {
            if (reach[d] - chosenReach[d] > reach[worst] - chosenReach[worst]) worst = d;
        }
        fit.shortfall = reach[worst] - chosenReach[worst];
        if (fit.shortfall <= tolerance || fit.corners.size() >= most) break;
        const Vec3 corner = points[furthest[worst]];
        fit.corners.push_back(corner);
        for (size_t d = 0; d < kDirections; ++d)
            chosenReach[d] = std::max(chosenReach[d], glm::dot(corner, directions[d]));
    }
    return fit;
}

}
