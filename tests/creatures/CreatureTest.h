#pragma once

#include "creatures/CreatedEntityObjectMovement.h"
#include "creatures/badges/CreatedObjectLevel.h"
#include "creatures/combat/CreatedEntityObjectActionBehaviour.h"
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "support/Arena.h"
#include "support/Dummies.h"

namespace creatures {

using model::CreatedObject;
using support::Dummy;
using support::IsNear;
using Kind = model::CreatedObjectType;
using Team = model::CreatedObjectTeamType;

/// An arena, and dummies to put in it.
class CreatureTest : public testing::Test {
protected:
    static constexpr float kUnkillable = 1e6F;

    CreatedObject& Spawn(const Dummy& dummy = {}, const Vec3& position = Vec3(0), Team team = Team::None) {
        CreatedObject& creature = arena.Spawn(dummy.Entry(), position);
        if (team != Team::None) arena.Enlist(creature, team);
        return creature;
    }

    /// Lets what has been spawned grow to its size and find the mesh.
    void Settle() { Settle(arena); }
    static void Settle(support::Arena& arena) { arena.Run(0.6F); }

    static SceneObject* TargetOf(const CreatedObject& creature) {
        return creature.Attack->CurrentAttackedObjectTransform();
    }
    static void SetOn(CreatedObject& attacker, const CreatedObject& target) {
        attacker.Attack->StartAttackSingleTarget(&target.Object());
    }
    /// Runs until the victim next loses health, and gives how much; 0 if it does not.
    float NextBlowOn(const CreatedObject& victim, float seconds = 5) { return NextBlowOn(arena, victim, seconds); }
    static float NextBlowOn(support::Arena& arena, const CreatedObject& victim, float seconds = 5) {
        const float before = victim.Health->CurrentHealth();
        const auto loss = [&] { return before - victim.Health->CurrentHealth(); };
        return arena.RunUntil([&] { return loss() > 0; }, seconds) ? loss() : 0;
    }

    support::Arena arena;
    Referable listener;
};

}
