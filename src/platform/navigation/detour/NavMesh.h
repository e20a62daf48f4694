#pragma once

#include <DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <span>

#include "platform/navigation/detour/Ground.h"
#include "platform/navigation/detour/Islands.h"

namespace platform {
struct BakeSettings;
}

namespace platform::detour {

/// Whether Detour can work with this point: it is a number, and not absurdly far out.
inline bool IsInRange(const Vec3& point) {
    constexpr float kFarthest = 1e6F;
    return LengthSquared(point) < kFarthest * kFarthest;
}

struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position{0};
};

/// A baked level, and the questions that agents ask of it.
class NavMesh {
public:
    static constexpr int kLongestPath = 256;  // polygons

    NavMesh(std::span<const LevelSolid> solids, const Bounds& region, const BakeSettings& settings);

    /// The nearest point, if it is no further than `search.x` across and `search.y` up or down.
    std::optional<MeshPoint> Nearest(const Vec3& point, const Vec2& search) const;
    /// The point nearest to `goal` that can be walked to from `start`.
    MeshPoint NearestReachable(const MeshPoint& start, const Vec3& goal) const;
    /// Where a straight walk from `start` to below or above `goal` ends, unless something is in the way.
    std::optional<Vec3> WalkStraight(const MeshPoint& start, const Vec3& goal) const;
    /// A point of the mesh, moved up or down onto the level's true surface.
    Vec3 OnGround(const Vec3& point) const { return {point.x, _ground.HeightAt(point), point.z}; }

    dtNavMesh& Polygons() { return *_polygons; }
    dtNavMeshQuery& Query() { return _query; }
    const dtQueryFilter& Filter() const { return _filter; }

private:
    std::unique_ptr<dtNavMesh> _polygons;
    Islands _islands;
    Ground _ground;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

}
