/*
 * Provides a small level with known measurements and a standard creature to walk in it. The
 * constructor builds the level and steps once, then tests add agents and judge their positions
 * with the two helpers below the class. The numbers here are what the limits in the tests are
 * worked out from.
 */
#pragma once

#include "platform/navigation/NavAgent.h"
#include "support/TestWorld.h"

namespace platform {

/// A baked yard, 60 across. A wall runs along x from -6 to 6 at z = 10. A solid house stands at (-20, 0),
/// and a ramp at (20, -4) leads north up to a terrace, 2 high, at (20, 4).
class Yard : public support::TestWorld {
public:
    explicit Yard(uint64_t seed = 1) : TestWorld({.seed = seed}) {
        level = Build(R"(
            components: [NavSurface: {size: [60, 20, 60]}]
            children:
              - {name: Ground, position: [0, -0.5, 0], components: [BoxCollider: {size: [60, 1, 60]}]}
              - {name: Wall, position: [0, 1.5, 10], components: [BoxCollider: {size: [12, 3, 0.2]}]}
              - {name: House, position: [-20, 3, 0], components: [BoxCollider: {size: [8, 6, 8]}]}
              - {name: Ramp, position: [20, 1, -4], components: [MeshCollider: {shape: Wedge, size: [4, 2, 8]}]}
              - {name: Terrace, position: [20, 1, 4], components: [BoxCollider: {size: [8, 2, 8]}]}
        )");
        // Gives the level a frame of its own before any agent is added.
        Step();
    }

    NavAgent& AddAgent(const Vec3& position, float scale = 1) {
        SceneObject& object = (*this)->Instantiate(_creature, position);
        // Scales the whole creature, so the radius of 0.4 becomes 0.8 at scale 2.
        object.SetLocalScale(Vec3(scale));
        return object.Require<NavAgent>();
    }

    Ref<SceneObject> level;

private:
    const Template& _creature = Asset<Template>(R"(
        components:
          - CapsuleCollider: {radius: 0.4, height: 1.8, center: [0, 0.9, 0]}
          - RigidBody: {constraints: FreezeRotation}
          - NavAgent: {speed: 4, radius: 0.4, stoppingDistance: 1.5}
    )");
};

inline Vec3 PositionOf(const NavAgent& agent) { return agent.Object().Position(); }

// Height counts too, and a point exactly at the stopping distance is within reach.
inline bool IsInReach(const NavAgent& agent, const Vec3& point) {
    return glm::distance(PositionOf(agent), point) <= agent.StoppingDistance();
}

}
