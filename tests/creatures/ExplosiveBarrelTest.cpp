/*
 * Sets off barrels among creatures and counts who is hurt, then checks how a barrel hangs and
 * falls. The whole chain runs inside the call that empties the first barrel, so deaths are read
 * before the next step and the removal of the barrels after it.
 */
#include "creatures/CreatureTest.h"
#include "creatures/ExplosiveBarrel.h"
#include "platform/audio/Audio.h"

namespace creatures {
namespace {

class Barrels : public CreatureTest {
protected:
    // Gives a Ref because a barrel that goes off is destroyed.
    Ref<ExplosiveBarrel> SpawnBarrel(const Vec3& position) {
        return arena
            .Spawn("{createdObjectType: ExplosiveBarrel, model: {name: Drum}, HealthSettings: {StartHealth: 100}}",
                   position)
            .Require<ExplosiveBarrel>();
    }
};

TEST_F(Barrels, GoOffInAChainAndHurtAllNearThemWithoutAnAttacker) {
    const Ref<ExplosiveBarrel> first = SpawnBarrel({0, 0.3F, 0});
    const Ref<ExplosiveBarrel> second = SpawnBarrel({4, 0.3F, 0});
    const Ref<ExplosiveBarrel> apart = SpawnBarrel({-6, 2, 0});
    const CreatedObject& frail = Spawn({.health = 150}, {8, 0, 1});
    const CreatedObject& tough = Spawn({.health = 400}, {2, 0, 2});
    Settle();
    int hits = 0;
    apart->OnDamageTaken.Subscribe(listener, [&](SceneObject*) { ++hits; });

    first->TakeDamage(60, &arena.Player(), nullptr);
    EXPECT_FALSE(first->IsDead());
    first->TakeDamage(60, &arena.Player(), nullptr);

    EXPECT_TRUE(second->IsDead());
    EXPECT_TRUE(frail.Health->IsDeadFlag());
    // Both barrels reach this one, so 400 loses 150 twice. The frail one stands 8 from the first
    // barrel and about 4 from the second, whose single blast takes all its 150.
    EXPECT_EQ(tough.Health->CurrentHealth(), 100);
    EXPECT_EQ(TargetOf(tough), nullptr);
    arena.Step();
    EXPECT_FALSE(first || second);
    EXPECT_EQ(arena->Get<Audio>().CountPlaying("sounds/impacts/explosion"), 2);
    EXPECT_EQ(hits, 0);
    // A barrel tells even of a hit without an attacker, which also proves that the silence before
    // was not a dead subscription.
    apart->TakeDamage(1, nullptr, nullptr);
    EXPECT_EQ(hits, 1);
}

TEST_F(Barrels, StayPutUntilTheyHaveBeenCarried) {
    auto& barrel = SpawnBarrel({0, 3, 0})->Require<CreatedObject>();
    arena.Run(1);
    EXPECT_THAT(barrel.Object().Position(), IsNear({0, 3, 0}));

    barrel.OnDragStart(arena.Build("position: [2, 3, 0]"));
    barrel.OnDragEnd();
    arena.Run(2);
    EXPECT_LT(barrel.Object().Position().y, 0.6F);
    EXPECT_GT(barrel.Object().Position().y, 0);
}

}
}
