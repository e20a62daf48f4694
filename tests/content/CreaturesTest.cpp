#include "creatures/CreatureTest.h"
#include "model/CreatedObjectSubCategorySO.h"
#include "platform/physics/RigidBody.h"

namespace creatures {
namespace {

using model::CreatedObject_SO;

/// The shipped creatures, each in an arena with others that are shipped.
class ShippedCreatures : public CreatureTest {
protected:
    std::vector<const CreatedObject_SO*> InCatalogue() {
        std::vector<const CreatedObject_SO*> entries;
        for (const std::string page : {"playroom", "storybook", "picnic", "choir"}) {
            const auto& listed = arena.Asset<model::CreatedObjectSubCategorySO>("catalogue/creatures/" + page);
            entries.insert(entries.end(), listed.ItemsData.begin(), listed.ItemsData.end());
        }
        return entries;
    }

    void Clear(std::initializer_list<Ref<CreatedObject>> creatures) {
        for (const Ref<CreatedObject>& creature : creatures) {
            if (creature) creature->Object().Destroy();
        }
        arena.Step(2);
    }
};

TEST_F(ShippedCreatures, EachWalksUpLandsABlowAndDiesCleanly) {
    std::vector<const CreatedObject_SO*> entries = InCatalogue();
    for (const std::string boss : {"king-chomp", "baron-crash", "big-baby"}) {
        entries.push_back(&arena.Entry("catalogue/bosses/" + boss));
    }
    for (const CreatedObject_SO* entry : entries) {
        SCOPED_TRACE(entry->ModelName());
        const Ref<CreatedObject> creature = arena.Spawn(*entry, {0, 0, -12});
        const Ref<CreatedObject> victim = arena.Spawn("catalogue/creatures/brawler");
        SetOn(*creature, *victim);

        EXPECT_GT(NextBlowOn(*victim, 8), 0);
        EXPECT_THAT(creature->Object().Position(), IsNear(victim->Object().Position(), 7));
        Clear({creature, victim});

        // Each dies alone, so that how it falls does not hang on the luck of those before it. A boss, whose ragdoll
        // is grown, falls in a few ways.
        const uint64_t falls = entry->GetCreatedObjectType() == Kind::Boss ? 4 : 1;
        for (uint64_t seed = 1; seed <= falls; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            support::Arena alone({.seed = seed});
            const Ref<CreatedObject> dying = alone.Spawn(entry->Path(), {0, 0, -12});
            alone.Run(1);
            dying->Health->Death();
            alone.Run(4.5F);
            // Still for the last half second, not only passing slowly through a twitch.
            const std::vector<RigidBody*> bones = dying->Object().GetComponentsInChildren<RigidBody>();
            std::vector<float> fastest(bones.size(), 0);
            for (int step = 0; step < 25; ++step) {
                alone.Step();
                for (size_t i = 0; i < bones.size(); ++i) {
                    fastest[i] = std::max(fastest[i], glm::length(bones[i]->Velocity()));
                }
            }
            for (size_t i = 0; i < bones.size(); ++i) {
                EXPECT_GT(bones[i]->Object().Position().y, -0.2F) << bones[i]->Object().Path();
                EXPECT_LT(fastest[i], 1) << bones[i]->Object().Path();
            }
            EXPECT_TRUE(alone.RunUntil([&] { return !dying; }, 1.5F));
        }
    }
}

TEST_F(ShippedCreatures, ADuelWithTheBrawlerIsNeitherOverAtOnceNorADrag) {
    for (const CreatedObject_SO* entry : InCatalogue()) {
        SCOPED_TRACE(entry->ModelName());
        const Ref<CreatedObject> creature = arena.Spawn(*entry, {0, 0, -2.5F});
        const Ref<CreatedObject> brawler = arena.Spawn("catalogue/creatures/brawler");
        Settle();
        SetOn(*creature, *brawler);
        SetOn(*brawler, *creature);

        const auto isOver = [&] { return creature->Health->IsDead() || brawler->Health->IsDead(); };
        EXPECT_FALSE(arena.RunUntil(isOver, 3));
        EXPECT_TRUE(arena.RunUntil(isOver, 7));
        Clear({creature, brawler});
    }
}

TEST_F(ShippedCreatures, ABlowRocksTheBodyAndAKnockOutCrossesTheEyes) {
    CreatedObject& brawler = arena.Spawn("catalogue/creatures/brawler");
    const SceneObject& recoil = *brawler.Object().Find("Recoil");
    Settle();

    brawler.Health->TakeDamage(1, &arena.Player(), nullptr);
    arena.Step(4);
    EXPECT_LT((recoil.LocalRotation() * kUp).z, -0.1F);
    EXPECT_FALSE(brawler.Object().Find("KnockedOut")->IsActive());

    brawler.Health->Death();
    EXPECT_THAT(recoil.LocalRotation() * kUp, IsNear(kUp));
    EXPECT_TRUE(brawler.Object().Find("KnockedOut")->IsActive());
    EXPECT_FALSE(brawler.Object().Find("Eyes")->IsActive());
}

}
}
