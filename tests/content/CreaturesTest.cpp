/*
 * Plays every catalogue creature in small arenas to see that it can walk, hit, die and give the
 * Brawler a fair fight. Every arena is seeded from the creature's own entry, plus a round or fall
 * number where several are needed, so a result can be repeated exactly. Duel is the shared piece:
 * two tests call it, one for how long fights last and one to show that they do not depend on each
 * other. The fixture's own arena serves to look up entries and for the closing test of blows and
 * knock-outs.
 */
#include <map>
#include <ranges>

#include "creatures/CreatureTest.h"
#include "model/CreatedObjectSubCategorySO.h"
#include "platform/physics/RigidBody.h"
#include "support/Catalogue.h"

namespace creatures {
namespace {

using model::CreatedObject_SO;

/// How a duel with the Brawler went.
struct DuelOutcome {
    long frames = 0;  // until one of them fell, or the whole time allowed
    float creatureHealth = 0;
    float brawlerHealth = 0;

    // Health is compared exactly, with no tolerance, because a duel with the same seed has to
    // repeat to the last bit.
    bool operator==(const DuelOutcome&) const = default;
    friend void PrintTo(const DuelOutcome& duel, std::ostream* out) {
        *out << duel.frames << " frames, health left " << duel.creatureHealth << " and " << duel.brawlerHealth;
    }
};

/// The shipped creatures, each in an arena of its own luck, with others that are shipped. So adding, removing or
/// moving one changes how no other fares.
class ShippedCreatures : public CreatureTest {
protected:
    static constexpr float kLongestDuel = 10;  // seconds

    std::vector<const CreatedObject_SO*> InCatalogue() {
        std::vector<const CreatedObject_SO*> entries;
        for (const std::string page : {"playroom", "storybook", "picnic", "choir"}) {
            const auto& listed = arena.Asset<model::CreatedObjectSubCategorySO>("catalogue/creatures/" + page);
            entries.insert(entries.end(), listed.ItemsData.begin(), listed.ItemsData.end());
        }
        return entries;
    }

    /// Sets the creature and the Brawler on each other, and lets them fight it out. Each round has other luck.
    static DuelOutcome Duel(const CreatedObject_SO& entry, uint64_t round = 0) {
        // The same entry and round always give the same seed, while the next round's is one
        // higher.
        support::Arena ring({.seed = support::SeedOf(entry) + round});
        const Ref<CreatedObject> creature = ring.Spawn(entry.Path(), {0, 0, -2.5F});
        const Ref<CreatedObject> brawler = ring.Spawn("catalogue/creatures/brawler");
        Settle(ring);
        SetOn(*creature, *brawler);
        SetOn(*brawler, *creature);

        DuelOutcome duel;
        const auto isOver = [&] { return creature->Health->IsDead() || brawler->Health->IsDead(); };
        // The limit is a whole number of frames, rounded because the division may land just beside
        // it. At 25 steps to half a second, 10 seconds make 500.
        for (; !isOver() && duel.frames < std::lround(kLongestDuel / support::TestWorld::kFrame); ++duel.frames) {
            ring.Step();
        }
        duel.creatureHealth = creature->Health->CurrentHealth();
        duel.brawlerHealth = brawler->Health->CurrentHealth();
        return duel;
    }
};

TEST_F(ShippedCreatures, EachWalksUpLandsABlowAndDiesCleanly) {
    std::vector<const CreatedObject_SO*> entries = InCatalogue();
    for (const std::string boss : {"king-chomp", "baron-crash", "big-baby"}) {
        entries.push_back(&arena.Entry("catalogue/bosses/" + boss));
    }
    for (const CreatedObject_SO* entry : entries) {
        SCOPED_TRACE(entry->ModelName());
        {
            support::Arena ring({.seed = support::SeedOf(*entry)});
            const Ref<CreatedObject> creature = ring.Spawn(entry->Path(), {0, 0, -12});
            const Ref<CreatedObject> victim = ring.Spawn("catalogue/creatures/brawler");
            // Only the creature is given a target, so it has to close the distance from its
            // starting place itself.
            SetOn(*creature, *victim);

            EXPECT_GT(NextBlowOn(ring, *victim, 8), 0);
            EXPECT_THAT(creature->Object().Position(), IsNear(victim->Object().Position(), 7));
        }

        // A boss, whose ragdoll is grown, falls in a few ways.
        const uint64_t falls = entry->GetCreatedObjectType() == Kind::Boss ? 4 : 1;
        for (uint64_t fall = 0; fall < falls; ++fall) {
            SCOPED_TRACE("fall " + std::to_string(fall));
            support::Arena alone({.seed = support::SeedOf(*entry) + fall});
            const Ref<CreatedObject> dying = alone.Spawn(entry->Path(), {0, 0, -12});
            alone.Run(1);
            dying->Health->Death();
            alone.Run(4.5F);
            // Still for the last half second, not only passing slowly through a twitch.
            const std::vector<RigidBody*> bones = dying->Object().GetComponentsInChildren<RigidBody>();
            // The top speed of each bone, by its index in `bones`. Those are plain pointers, so
            // the body has to remain through the steps and checks below, 4.5 + 0.5 = 5 seconds
            // after death.
            std::vector<float> fastest(bones.size(), 0);
            for (int step = 0; step < 25; ++step) {
                alone.Step();
                for (size_t i = 0; i < bones.size(); ++i) {
                    fastest[i] = std::max(fastest[i], glm::length(bones[i]->Velocity()));
                }
            }
            for (size_t i = 0; i < bones.size(); ++i) {
                // A bone may dip a little below the ground, but one lower than this has sunk
                // through it.
                EXPECT_GT(bones[i]->Object().Position().y, -0.2F) << bones[i]->Object().Path();
                EXPECT_LT(fastest[i], 1) << bones[i]->Object().Path();
            }
            // The reference empties when the body is removed, which has to happen within 6.5
            // seconds of the death.
            EXPECT_TRUE(alone.RunUntil([&] { return !dying; }, 1.5F));
        }
    }
}

TEST_F(ShippedCreatures, ADuelWithTheBrawlerIsNeitherOverAtOnceNorADrag) {
    // How long the middle one of a few duels lasts, since one alone may be a lucky blow or a run of misses.
    constexpr uint64_t kRounds = 5;
    for (const CreatedObject_SO* entry : InCatalogue()) {
        SCOPED_TRACE(entry->ModelName());
        std::vector<float> lengths;
        for (uint64_t round = 0; round < kRounds; ++round) {
            lengths.push_back(static_cast<float>(Duel(*entry, round).frames) * support::TestWorld::kFrame);
        }
        // Only the middle element needs to be in its sorted place. With five rounds that is index
        // 2: lengths of 2, 4, 5, 9 and 10 give 5, which passes, although one duel was short and
        // another ran out of time.
        std::ranges::nth_element(lengths, lengths.begin() + kRounds / 2);
        EXPECT_GT(lengths[kRounds / 2], 3) << "over at once";
        EXPECT_LT(lengths[kRounds / 2], kLongestDuel) << "a drag";
    }
}

TEST_F(ShippedCreatures, ADuelGoesTheSameWayWhicheverDuelsCameBefore) {
    const std::vector<const CreatedObject_SO*> entries = InCatalogue();
    std::map<std::string, DuelOutcome> inOrder;
    for (const CreatedObject_SO* entry : entries) inOrder[entry->Path()] = Duel(*entry);
    // Going backwards changes what came before: the first entry, which had no duel ahead of it,
    // now follows all the others. Any state leaking from one arena into the next would show as a
    // different outcome.
    for (const CreatedObject_SO* entry : std::views::reverse(entries)) {
        EXPECT_EQ(Duel(*entry), inOrder.at(entry->Path())) << entry->ModelName();
    }
}

TEST_F(ShippedCreatures, ABlowRocksTheBodyAndAKnockOutCrossesTheEyes) {
    CreatedObject& brawler = arena.Spawn("catalogue/creatures/brawler");
    const SceneObject& recoil = *brawler.Object().Find("Recoil");
    Settle();

    brawler.Health->TakeDamage(1, &arena.Player(), nullptr);
    arena.Step(4);
    // The z part of the tilted up axis is the sine of a tilt straight back, so this asks for a
    // lean of nearly 6 degrees.
    EXPECT_LT((recoil.LocalRotation() * kUp).z, -0.1F);
    EXPECT_FALSE(brawler.Object().Find("KnockedOut")->IsActive());

    brawler.Health->Death();
    // No step is taken after the death, so Death itself must set the body upright and swap the
    // eyes.
    EXPECT_THAT(recoil.LocalRotation() * kUp, IsNear(kUp));
    EXPECT_TRUE(brawler.Object().Find("KnockedOut")->IsActive());
    EXPECT_FALSE(brawler.Object().Find("Eyes")->IsActive());
}

}
}
