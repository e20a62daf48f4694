/*
 * Pits attackers against passive posts in a simulated arena and judges attacks mainly by the
 * health the victims lose. A test names the victim with SetOn, then NextBlowOn runs the arena
 * until that victim is hurt, so each reading also moves the clock and the attacker on. Tests that
 * depend on timing, reach or facing call Settle first, since a new creature is still growing and
 * turning.
 */
#include "creatures/CreatureTest.h"
#include "platform/audio/Audio.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/Camera.h"

namespace creatures {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

class Attack : public CreatureTest {
protected:
    /// A creature that can be hit, and never lands a blow or takes a step.
    CreatedObject& SpawnPost(const Vec3& position, float health = 10'000, Team team = Team::None) {
        return Spawn({.health = health, .damage = 0, .speed = 0}, position, team);
    }

    // A blow that does not come within NextBlowOn's five seconds is recorded as 0, which falls
    // below the callers' lower bounds and fails them.
    std::vector<float> Blows(const CreatedObject& victim, int count) {
        std::vector<float> blows(count);
        for (float& blow : blows) blow = NextBlowOn(victim);
        return blows;
    }

    // NextBlowOn has to run first, as it moves the clock to the blow. It is an EXPECT because the
    // fatal ASSERT macros cannot be used in a function that returns a value.
    double TimeOfNextBlowOn(const CreatedObject& victim) {
        EXPECT_GT(NextBlowOn(victim), 0);
        return arena->Time().Now();
    }
};

TEST_F(Attack, BothEndsOfTheRollComeFromTheLeastDamageAndGrowWithTheLevel) {
    CreatedObject& attacker = Spawn();
    const CreatedObject& victim = SpawnPost({0, 0, 5});
    SetOn(attacker, victim);
    EXPECT_THAT(Blows(victim, 12), Each(AllOf(Ge(8), Le(12))));

    // One level multiplies both ends of the roll by 1.5: 8 becomes 12, and 12 becomes 18.
    attacker.CreatedObjectLevel->IncreaseLevel(Ease::Linear, 0.1F);
    EXPECT_THAT(Blows(victim, 12), Each(AllOf(Ge(12), Le(18))));

    attacker.Attack->UpdateAttackValues(100);
    EXPECT_GE(NextBlowOn(victim), 80);
    // The reset also drops the growth from the level, as 12 is the top of the roll at level 0.
    attacker.Attack->ResetAttackValue();
    EXPECT_LE(NextBlowOn(victim), 12);
}

TEST_F(Attack, WaitsOutItsDelayOnceAfterTheSpawnAndOnceAfterEachKill) {
    CreatedObject& attacker = Spawn({.delay = 2}, {0, 0, 0}, Team::Blue);
    CreatedObject& first = SpawnPost({0, 0, 1.3F});
    // The attacker is never set on this post. It has to find it by itself once the first is dead,
    // which is why the two are in opposing teams.
    CreatedObject& second = SpawnPost({0, 0, -3}, 10'000, Team::Red);
    Settle();
    SetOn(attacker, first);

    for (CreatedObject* victim : {&first, &second}) {
        const double start = arena->Time().Now();
        // A braced list is evaluated from left to right, so these are three successive blows.
        const double blows[] = {TimeOfNextBlowOn(*victim), TimeOfNextBlowOn(*victim), TimeOfNextBlowOn(*victim)};
        EXPECT_LT(blows[0] - start, 1.5);
        // The delay of 2 comes after the first blow, on top of the usual 0.5 between blows.
        EXPECT_NEAR(blows[1] - blows[0], 2.5, 0.1);
        EXPECT_NEAR(blows[2] - blows[1], 0.5, 0.1);
        victim->Health->Death();
    }
}

TEST_F(Attack, BlowsKeepLandingOnTheLatchedVictimWhoseDeathIsAKill) {
    CreatedObject& attacker = Spawn();
    CreatedObject& latched = SpawnPost({0, 0, 3});
    const CreatedObject& other = SpawnPost({12, 0, 0});
    SetOn(attacker, latched);
    ASSERT_GT(NextBlowOn(latched), 0);

    SetOn(attacker, other);
    // Past x = 10 the attacker has left the latched victim at x = 0 for the other at x = 12, yet
    // the next blow must still hurt the first.
    ASSERT_TRUE(arena.RunUntil([&] { return attacker.Object().Position().x > 10; }));
    EXPECT_GT(NextBlowOn(latched), 0);
    EXPECT_EQ(other.Health->CurrentHealth(), other.Health->StartHealth());

    latched.Health->Death();
    // The kill is credited although the attacker had already been set on another target.
    EXPECT_EQ(attacker.CreatedObjectLevel->CurrentLevel(), 1);
    EXPECT_EQ(attacker.Require<NavAgent>().StoppingDistance(), 2);
    EXPECT_GT(NextBlowOn(other), 0);
}

TEST_F(Attack, ADestroyedVictimReleasesTheLatchAndADestroyedAttackerHearsNoKill) {
    CreatedObject& attacker = Spawn();
    CreatedObject& deleted = SpawnPost({0, 0, 2});
    CreatedObject& next = SpawnPost({3, 0, 0});
    SetOn(attacker, deleted);
    ASSERT_GT(NextBlowOn(deleted), 0);

    deleted.Object().Destroy();
    arena.Step();
    EXPECT_EQ(TargetOf(attacker), nullptr);
    SetOn(attacker, next);
    EXPECT_GT(NextBlowOn(next), 0);
    EXPECT_EQ(attacker.CreatedObjectLevel->CurrentLevel(), 0);

    // Nothing is expected after this: the test passes if the death of the victim runs through with
    // its attacker gone.
    attacker.Object().Destroy();
    arena.Step();
    next.Health->Death();
}

TEST_F(Attack, ADeadCreatureDoesNotTurnWhenItsVictimDies) {
    CreatedObject& attacker = Spawn({}, {0, 0, 0}, Team::Blue);
    CreatedObject& victim = SpawnPost({0, 0, 2});
    // An enemy off to the side gives the attacker something to turn to when its victim dies.
    SpawnPost({-10, 0, 0}, 100, Team::Red);
    SetOn(attacker, victim);
    ASSERT_GT(NextBlowOn(victim), 0);

    attacker.Health->Death();
    const Vec3 heading = attacker.Object().Forward();
    arena.Step();
    victim.Health->Death();
    arena.Run(1);

    // A target is still held, so the steady heading is not owed to having nothing to face.
    EXPECT_NE(TargetOf(attacker), nullptr);
    EXPECT_THAT(attacker.Object().Forward(), IsNear(heading));
}

TEST_F(Attack, OfTwoDeadlyBlowsInOneFrameOnlyTheFirstLands) {
    const Dummy duellist{.damage = 1000, .ragdoll = false};
    CreatedObject& first = Spawn(duellist);
    // At 1.3 apart both are within reach and swing at once, without walking.
    CreatedObject& second = Spawn(duellist, {0, 0, 1.3F});
    Settle();
    SetOn(first, second);
    SetOn(second, first);
    arena.Run(1);
    // Unequal flags mean exactly one death; none or two would fail.
    EXPECT_NE(first.Health->IsDead(), second.Health->IsDead());
}

TEST_F(Attack, StartsNoSwingAtTheDeadButSwingsAtWhatCannotBeHurt) {
    CreatedObject& attacker = Spawn();
    CreatedObject& corpse = SpawnPost({0, 0, 1.3F});
    Settle();
    corpse.Health->TakeDamage(kUnkillable, nullptr, nullptr);
    SetOn(attacker, corpse);
    EXPECT_FALSE(arena.RunUntil([&] { return attacker.Attack->IsAttack; }, 1));

    // This object is built with a position and nothing else, so it has no health to lose.
    attacker.Attack->StartAttackSingleTarget(&arena.Build("position: [1, 0, 0]"));
    const auto punches = [&] { return arena->Get<Audio>().CountPlaying("sounds/creatures/punch"); };
    ASSERT_TRUE(arena.RunUntil([&] { return punches() > 0; }, 1));
    EXPECT_EQ(punches(), 2);
}

TEST_F(Attack, AControlledBlowHitsAllInItsBoxAlikeAndEachBlowCountsAsAKill) {
    CreatedObject& controlled = Spawn();
    CreatedObject& left = SpawnPost({-0.6F, 0, -2});
    const CreatedObject& right = SpawnPost({0.6F, 0, -2});
    const CreatedObject& behind = SpawnPost({0, 0, 3});
    Settle();  // they now face the player, down -z
    controlled.OnControl(arena.Build("components: [Camera]").Require<Camera>());

    for (int swing = 0; swing < 2; ++swing) {
        controlled.Attack->ControlAttack({0, 0, -0.5F}, {1, 1, 1.5F}, LayerMask::All());
        // The empty box would hit nothing if it replaced the first one, and the blow expected
        // below would not come.
        controlled.Attack->ControlAttack({}, {}, {});  // too late for this swing
        ASSERT_GT(NextBlowOn(left), 0);
        arena.Run(0.5F);
    }
    // Equal losses after two swings show that one roll serves all victims of a blow.
    EXPECT_EQ(left.Health->CurrentHealth(), right.Health->CurrentHealth());
    EXPECT_EQ(behind.Health->CurrentHealth(), behind.Health->StartHealth());
    // The mask takes in all layers, yet the creature does not hurt itself.
    EXPECT_EQ(controlled.Health->CurrentHealth(), 100);

    // With 1 health left the third blow kills. The level is then 3, so the two blows that killed
    // nobody counted as well.
    left.Health->UpdateHealthValues(1);
    controlled.Attack->ControlAttack({0, 0, -0.5F}, {1, 1, 1.5F}, LayerMask::All());
    ASSERT_GT(NextBlowOn(left), 0);
    EXPECT_EQ(controlled.CreatedObjectLevel->CurrentLevel(), 3);
}

}
}
