/*
 * Finds the height of the level's own surface by looking through its triangles. Construction files
 * each face that points up enough under all the grid cells its bounding box overlaps, so that a
 * height query has to search one cell only. Both sides go through CellOf, which clamps to the
 * region, so what lies outside it ends up in the border cells.
 */
#include "platform/navigation/detour/Ground.h"

#include <algorithm>

#include "platform/physics/LevelSolid.h"

namespace platform::detour {
namespace {

constexpr float kCellSize = 4;
constexpr float kLeastUpward = 0.3F;  // y of the normal
/// How far above and below the mesh the ground can be.
constexpr float kAbove = 0.45F;
constexpr float kBelow = 0.8F;

/// Twice the area of a triangle as seen from above; positive for one that faces up.
float AreaFromAbove(const Vec3& a, const Vec3& b, const Vec3& c) {
    // For a (0, 0, 0), b (0, 0, 1) and c (1, 0, 0) this gives 1 * 1 - 0 * 0 = 1.
    return (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
}

}

Ground::Ground(std::span<const LevelSolid> solids, const Bounds& region)
    : _region(region),
      _columns(CellOf(region.max).x + 1),
      _cells(static_cast<size_t>(_columns) * (CellOf(region.max).z + 1)) {
    for (const LevelSolid& solid : solids) {
        for (const auto& [a, b, c] : solid.triangles) Add({solid.vertices[a], solid.vertices[b], solid.vertices[c]});
    }
}

void Ground::Add(const Face& face) {
    const auto& [a, b, c] = face;
    // Besides walls and undersides this keeps out faces with no area from above, by which HeightAt
    // would divide.
    if (Normalized(glm::cross(b - a, c - a)).y < kLeastUpward) return;
    const glm::ivec3 first = CellOf(glm::min(a, glm::min(b, c)));
    const glm::ivec3 last = CellOf(glm::max(a, glm::max(b, c)));
    for (int z = first.z; z <= last.z; ++z) {
        for (int x = first.x; x <= last.x; ++x) _cells[z * _columns + x].push_back(face);
    }
}

float Ground::HeightAt(const Vec3& point) const {
    const glm::ivec3 cell = CellOf(point);
    float best = -kInfinity;
    for (const auto& [a, b, c] : _cells[cell.z * _columns + cell.x]) {
        // Each share belongs to the corner opposite its edge, and one is negative if the point
        // lies outside. Shares 1, 1, 2 with corner heights 0, 0, 4 give 8 / 4 = 2.
        const Vec3 shares(AreaFromAbove(point, b, c), AreaFromAbove(point, c, a), AreaFromAbove(point, a, b));
        if (shares.x < 0 || shares.y < 0 || shares.z < 0) continue;
        const float height = glm::dot(shares, Vec3(a.y, b.y, c.y)) / (shares.x + shares.y + shares.z);
        if (height <= point.y + kAbove) best = std::max(best, height);
    }
    // Without a hit, best is still minus infinity and the point keeps its height. At y = 10, faces
    // from 9.2 to 10.45 count.
    return best >= point.y - kBelow ? best : point.y;
}

glm::ivec3 Ground::CellOf(const Vec3& point) const {
    return (glm::clamp(point, _region.min, _region.max) - _region.min) / kCellSize;
}

}
