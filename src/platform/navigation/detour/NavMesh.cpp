/*
 * Builds the polygons, islands and ground of a level once, then answers queries by letting Detour
 * find candidates and checking them itself. Islands keep a goal search to what can be walked to,
 * and the ground corrects heights, because the mesh only lies near the surface.
 */
#include "platform/navigation/detour/NavMesh.h"

#include <array>
#include <new>

#include "platform/navigation/detour/Bake.h"

namespace platform::detour {
namespace {

constexpr int kSearchNodes = 8192;
/// The mesh floats a little above the ground.
constexpr float kHeightSlack = 0.5F;
/// Most goals are on the mesh or beside it, and a narrow search is much the cheaper.
constexpr std::array kGoalSearchRadii{1.0F, 8.0F, 1000.0F};

/// Hands each polygon that a query finds to a function.
template <class Visit>
class EachPolygon final : public dtPolyQuery {
public:
    explicit EachPolygon(Visit visit) : _visit(visit) {}

    void process(const dtMeshTile* /*tile*/, dtPoly** /*polygons*/, dtPolyRef* references, int count) override {
        for (const dtPolyRef polygon : std::span(references, count)) _visit(polygon);
    }

private:
    Visit _visit;
};

}

NavMesh::NavMesh(std::span<const LevelSolid> solids, const Bounds& region, const BakeSettings& settings)
    : _polygons(Bake(solids, region, settings)), _islands(*_polygons), _ground(solids, region) {
    if (dtStatusFailed(_query.init(_polygons.get(), kSearchNodes))) throw std::bad_alloc();
}

std::optional<MeshPoint> NavMesh::Nearest(const Vec3& point, const Vec2& search) const {
    const Vec3 halfExtents(search.x, search.y + kHeightSlack, search.x);
    // A NaN fails the comparison inside IsInRange, so it is turned away here as well.
    if (!IsInRange(point) || !IsInRange(halfExtents) || search.x < 0) return std::nullopt;
    MeshPoint nearest;
    _query.findNearestPoly(&point.x, &halfExtents.x, &_filter, &nearest.polygon, &nearest.position.x);
    if (nearest.polygon == 0) return std::nullopt;
    // Detour takes any polygon whose box touches the search box.
    const Vec3 offset = OnGround(nearest.position) - point;
    // Height is measured from the ground and not from the mesh, so the slack that widened the box
    // does not widen what the caller asked for.
    if (glm::length(Flattened(offset)) > search.x || std::abs(offset.y) > search.y) return std::nullopt;
    return nearest;
}

MeshPoint NavMesh::NearestReachable(const MeshPoint& start, const Vec3& goal) const {
    // Starting from the start itself means there is always an answer, even if no joined polygon is
    // nearer.
    MeshPoint best = start;
    EachPolygon consider([&](dtPolyRef polygon) {
        if (!_islands.AreJoined(start.polygon, polygon)) return;
        Vec3 point(0);
        _query.closestPointOnPoly(polygon, &goal.x, &point.x, nullptr);
        if (LengthSquared(point - goal) < LengthSquared(best.position - goal)) best = {polygon, point};
    });
    for (const float radius : kGoalSearchRadii) {
        const Vec3 halfExtents(radius);
        _query.queryPolygons(&goal.x, &halfExtents.x, &_filter, &consider);
        // Whatever lies within the radius also touches the box, so a wider search could find
        // nothing nearer. A best point 0.7 away ends the search at radius 1; one 3 away goes on to
        // radius 8.
        if (glm::distance(best.position, goal) <= radius) break;
    }
    return best;
}

std::optional<Vec3> NavMesh::WalkStraight(const MeshPoint& start, const Vec3& goal) const {
    std::array<dtPolyRef, kLongestPath> crossed;
    dtRaycastHit hit{};
    hit.path = crossed.data();
    hit.maxPath = kLongestPath;
    const dtStatus status = _query.raycast(start.polygon, &start.position.x, &goal.x, &_filter, 0, &hit);
    // The exact comparison also turns away a success with a detail flag, such as a path too long
    // for the array. A t below 1 means a wall was hit before the goal.
    if (status != DT_SUCCESS || hit.t < 1 || hit.pathCount == 0) return std::nullopt;
    Vec3 end(0);
    // The ray ignores height, so the end takes its own from the last polygon crossed.
    _query.closestPointOnPoly(crossed[hit.pathCount - 1], &goal.x, &end.x, nullptr);
    return OnGround(end);
}

}
