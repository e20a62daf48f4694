#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Ref.h"

namespace platform {

class NavAgent;
class NavSurface;
struct BakeSettings;
struct LevelSolid;
namespace detour {
class Crowd;
class NavMesh;
}

/// Holds a world's navigation mesh and walks its agents over it.
class Navigation {
public:
    Navigation();
    ~Navigation();

    /// The nearest point of the mesh within `radius` of `point`, if there is one.
    std::optional<Vec3> SamplePosition(const Vec3& point, float radius) const;
    /// How many agents stand on the mesh.
    size_t AgentCount() const;

    void Update(float seconds);

private:
    friend class NavAgent;
    friend class NavSurface;

    void Bake(NavSurface& surface, std::span<const LevelSolid> solids, const Bounds& region,
              const BakeSettings& settings);
    /// Drops the mesh, unless another surface has replaced it since.
    void Discard(const NavSurface& surface);
    void DropMesh();

    std::vector<Ref<NavAgent>> _agents;  // in the order of their creation
    Ref<NavSurface> _surface;
    std::unique_ptr<detour::NavMesh> _mesh;  // null, like the crowd, while there is nothing to walk on
    std::unique_ptr<detour::Crowd> _crowd;
};

}
