#pragma once

#include <DetourPathCorridor.h>

#include <memory>
#include <optional>

#include "platform/navigation/detour/NavMesh.h"

namespace platform::detour {

/// The way to a goal that may move in every frame: straight at it while nothing is between, else along a planned path.
/// Following it is cheap. Reviewing it is not, and is needed only a few times a second.
class Route {
public:
    void Review(NavMesh& mesh, const MeshPoint& start, const Vec3& goal);

    /// The point to head for now.
    Vec3 Follow(NavMesh& mesh, const Vec3& position, const Vec3& goal);
    /// The nearest that the route comes to the goal.
    Vec3 End(const Vec3& goal) const { return _plannedFor ? _end : goal - kUp * _goalHeight; }

private:
    bool NeedsPlan(const MeshPoint& start, const Vec3& goal) const;
    void Plan(NavMesh& mesh, const MeshPoint& start, const Vec3& goal);

    std::unique_ptr<dtPathCorridor> _corridor;  // made for the first plan
    std::optional<Vec3> _plannedFor;            // none while the way is straight
    Vec3 _end{0};
    float _goalHeight = 0;  // above the ground, while the way is straight
};

}
