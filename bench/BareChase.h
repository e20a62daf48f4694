#pragma once

#include <DetourCrowd.h>

#include <memory>
#include <vector>

#include "Armies.h"
#include "BareWorld.h"
#include "model/settings/MovementSettings.h"

namespace bench {

/// The least that a brawl can cost: the same chase on DetourCrowd and Bullet alone, with no scene, animation or sound.
/// Each fighter is an agent, a kinematic capsule and a ground ray each step. Whoever is reached turns on the attacker.
class BareChase {
public:
    BareChase(std::span<const LevelSolid> level, int size, const model::MovementSettings& walking);

    void RunFrame();
    int CountWithinReach() const;

private:
    struct Fighter {
        btRigidBody* capsule;
        int target;
        bool seesTarget = true;
        Vec3 plannedGoal{kInfinity};
    };

    Vec3 PositionOf(int fighter) const;
    bool IsWithinReach(int fighter) const;
    void Steer(int index);

    model::MovementSettings _walking;
    BareWorld _world;
    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtCrowd> _crowd = std::make_unique<dtCrowd>();
    std::vector<Fighter> _fighters;  // by their slots in the crowd
    int _frame = 0;
};

}
