#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/Bounds.h"

namespace platform {
struct LevelSolid;
}

namespace platform::detour {

/// The level's upward faces, sorted into a grid. A navigation mesh is only near the ground, and feet must be on it.
class Ground {
public:
    Ground(std::span<const LevelSolid> solids, const Bounds& region);

    /// The height of the top face that passes close above or below `point`; failing that, the point's own.
    float HeightAt(const Vec3& point) const;

private:
    using Face = std::array<Vec3, 3>;

    void Add(const Face& face);
    glm::ivec3 CellOf(const Vec3& point) const;

    Bounds _region;
    int _columns;
    std::vector<std::vector<Face>> _cells;
};

}
