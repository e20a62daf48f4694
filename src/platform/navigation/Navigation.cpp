/*
 * Owns the mesh and the crowd that walks on it, and drives the agents through each step. They
 * prepare first, then the crowd moves as a whole, then they take over the results, so orders are
 * complete before anyone walks.
 */
#include "platform/navigation/Navigation.h"

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/detour/Crowd.h"
#include "platform/navigation/detour/NavMesh.h"

namespace platform {

Navigation::Navigation() = default;
// Defined here, where Crowd and NavMesh are complete types, as their unique_ptrs require.
Navigation::~Navigation() = default;

std::optional<Vec3> Navigation::SamplePosition(const Vec3& point, float radius) const {
    const auto nearest = _mesh ? _mesh->Nearest(point, {radius, radius}) : std::nullopt;
    // The search measures across and up separately: for radius 2, a point 1.5 across and 1.5 up is
    // found, but lies 2.12 away and is refused below.
    if (!nearest) return std::nullopt;
    const Vec3 found = _mesh->OnGround(nearest->position);
    return glm::distance(found, point) <= radius ? std::optional(found) : std::nullopt;
}

size_t Navigation::AgentCount() const { return _crowd ? _crowd->Count() : 0; }

void Navigation::Update(float seconds) {
    // Clears out destroyed agents first, so the loops below can use each reference unchecked.
    std::erase_if(_agents, [](const Ref<NavAgent>& agent) { return !agent; });
    if (!_crowd || seconds <= 0) return;
    for (const Ref<NavAgent>& agent : _agents) {
        if (agent->IsRunning()) agent->BeforeStep(seconds);
    }
    _crowd->Step(seconds);
    for (const Ref<NavAgent>& agent : _agents) {
        if (agent->IsOnNavMesh()) agent->AfterStep(seconds);
    }
}

void Navigation::Bake(NavSurface& surface, std::span<const LevelSolid> solids, const Bounds& region,
                      const BakeSettings& settings) {
    // The old mesh goes first, so a bake that throws leaves the world with none.
    DropMesh();
    _surface = surface;
    _mesh = std::make_unique<detour::NavMesh>(solids, region, settings);
    _crowd = std::make_unique<detour::Crowd>(*_mesh);
}

void Navigation::Discard(const NavSurface& surface) {
    if (_surface == &surface) DropMesh();
}

void Navigation::DropMesh() {
    // Agents must leave while the crowd still exists, because LeaveMesh removes them from it.
    for (const Ref<NavAgent>& agent : _agents) {
        if (agent) agent->LeaveMesh();
    }
    // The crowd was built on the mesh, so it goes first.
    _crowd.reset();
    _mesh.reset();
}

}
