#include "platform/navigation/detour/Route.h"

#include <array>
#include <new>

namespace platform::detour {
namespace {

/// A goal further than this above or below the end of a straight walk may be on another floor.
constexpr float kSameFloor = 0.6F;
/// A plan holds until the goal has moved by this share of its distance.
constexpr float kGoalDrift = 0.2F;
/// A crowd can shove an agent where its corridor does not follow.
constexpr float kOffCorridor = 0.5F;

}

void Route::Review(NavMesh& mesh, const MeshPoint& start, const Vec3& goal) {
    const std::optional<Vec3> end = mesh.WalkStraight(start, goal);
    if (end && std::abs(goal.y - end->y) < kSameFloor) {
        _plannedFor.reset();
        _goalHeight = goal.y - end->y;
    } else if (NeedsPlan(start, goal)) {
        Plan(mesh, start, goal);
    }
}

Vec3 Route::Follow(NavMesh& mesh, const Vec3& position, const Vec3& goal) {
    if (!_plannedFor) return goal;
    constexpr int kCorners = 3;  // the first may be where it stands, and is then dropped
    std::array<Vec3, kCorners> corners;
    std::array<unsigned char, kCorners> flags;
    std::array<dtPolyRef, kCorners> polygons;
    _corridor->movePosition(&position.x, &mesh.Query(), &mesh.Filter());
    const int count =
        _corridor->findCorners(&corners[0].x, flags.data(), polygons.data(), kCorners, &mesh.Query(), &mesh.Filter());
    return count > 0 ? corners[0] : _end;
}

bool Route::NeedsPlan(const MeshPoint& start, const Vec3& goal) const {
    if (!_plannedFor) return true;
    const float* followed = _corridor->getPos();
    return glm::distance(goal, *_plannedFor) > kGoalDrift * glm::distance(start.position, goal) ||
           glm::distance(Vec3(followed[0], followed[1], followed[2]), start.position) > kOffCorridor;
}

void Route::Plan(NavMesh& mesh, const MeshPoint& start, const Vec3& goal) {
    const MeshPoint target = mesh.NearestReachable(start, goal);
    std::array<dtPolyRef, NavMesh::kLongestPath> path{start.polygon};
    int length = 0;
    mesh.Query().findPath(start.polygon, target.polygon, &start.position.x, &target.position.x, &mesh.Filter(),
                          path.data(), &length, NavMesh::kLongestPath - 1);
    length = std::max(length, 1);
    mesh.Query().closestPointOnPoly(path[length - 1], &target.position.x, &_end.x, nullptr);

    if (!_corridor) {
        _corridor = std::make_unique<dtPathCorridor>();
        if (!_corridor->init(NavMesh::kLongestPath)) throw std::bad_alloc();
    }
    _corridor->reset(start.polygon, &start.position.x);
    _corridor->setCorridor(&_end.x, path.data(), length);
    _end = mesh.OnGround(_end);
    _plannedFor = goal;
}

}
