#include "creatures/body/BoneCovers.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "model/PlayableCreature.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Visual.h"
#include "player/tools/PlayerDragging.h"
#include "support/Catalogue.h"
#include "support/DrawnDepth.h"
#include "support/Playtest.h"

namespace support {
namespace {

using model::CreatedObjectType;

/// A flat stretch of the meadow, a spot by the feet of a player who stands before it, which brings the hand down
/// to the ground, and a spot well away from it for the player, whom a boss would walk up to.
constexpr Vec3 kSpot{0, 0, 8};
constexpr Vec3 kNearFeet{0, 0, 2.5F};
constexpr Vec3 kOutOfTheWay{-30, 0.1F, 0};

/// Those whose pictures are taken as they lie: wings, horns and a tail, a giant with a winding key, and a walker.
constexpr std::string_view kPictured[] = {"catalogue/creatures/ember", "catalogue/creatures/bumbles",
                                          "catalogue/bosses/baron-crash", "catalogue/creatures/earl-stilts"};

/// Headings to die in: the blow of death throws a creature backward, so each lands on another part of it.
constexpr float kHeadings[] = {0, 45, 90, 130, 200, 300};

class Dying : public testing::Test {
protected:
    /// Where each of its bodies stands now: the bones of a ragdoll, or the creature as a whole.
    static std::vector<Transform> PoseOf(const SceneObject& creature) {
        std::vector<Transform> pose;
        for (const RigidBody* body : creature.GetComponentsInChildren<RigidBody>())
            pose.push_back(body->Object().WorldTransform());
        return pose;
    }

    /// Where each part that it draws stands now, whatever moves it: the simulation, a clip or its legs.
    static std::vector<Transform> DrawnPoseOf(const SceneObject& creature) {
        std::vector<Transform> pose;
        for (const Visual* visual : creature.GetComponentsInChildren<Visual>()) {
            if (visual->IsRunning() && dynamic_cast<const ParticleEffect*>(visual) == nullptr)
                pose.push_back(visual->Object().WorldTransform());
        }
        return pose;
    }

    static bool IsSame(const std::vector<Transform>& a, const std::vector<Transform>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (glm::distance(a[i].position, b[i].position) > 0.005F ||
                std::abs(glm::dot(a[i].rotation, b[i].rotation)) < 1 - 1e-6F ||
                glm::distance(a[i].scale, b[i].scale) > 0.005F)
                return false;
        }
        return true;
    }

    /// Kills it, and waits until all that it draws has lain still for a while, before it begins to shrink away.
    bool KillAndWaitForRest(const SceneObject& creature) {
        creature.Require<model::CreatedObject>().Health->Death();
        std::vector<Transform> before = DrawnPoseOf(creature);
        int stillFor = 0;
        for (float waited = 0; stillFor < 3 && waited < kLongestFall; waited += kRestCheck) {
            game.Wait(kRestCheck);
            const std::vector<Transform> now = DrawnPoseOf(creature);
            stillFor = IsSame(now, before) ? stillFor + 1 : 0;
            before = now;
        }
        return stillFor == 3;
    }

    /// Spawns it on the turf; at its largest, grows it as a player does, in the hand by the carry row's level
    /// button, and lets it go onto the turf by the player's feet.
    Ref<SceneObject> SpawnOnTheTurf(const model::CreatedObject_SO& entry, float heading, bool largest) {
        game.Spawn(entry.Path(), kSpot, heading);
        game.Wait(1.5F);
        const Ref<SceneObject> creature = game.SpawnedFrom(entry);
        if (!largest) return creature;
        game.PlacePlayer({0, 0.1F, 0});
        game.AimAt(*creature);
        game.Tap("DragButton");
        EXPECT_TRUE(game.Find<player::PlayerDragging>().IsDragging()) << "it was not picked up";
        const float spawned = creature->LocalScale().y;
        for (int press = 0; press < kMostLevels; ++press) {
            const Vec3 before = creature->LocalScale();
            game.Tap("LevelUpButton");
            game.Wait(0.3F);
            if (creature->LocalScale() == before) break;
        }
        EXPECT_GT(creature->LocalScale().y, spawned) << "it did not grow";
        game.AimAt(kNearFeet);
        game.Tap("DragButton");
        game.PlacePlayer(kOutOfTheWay);
        game.Wait(1.5F);
        return creature;
    }

    void ExpectEveryKindLiesOnTheTurf(bool largest) {
        game.PlacePlayer(kOutOfTheWay);
        for (const model::CreatedObject_SO* entry : AllEntries(game.GetWorld().GetContent())) {
            const CreatedObjectType type = entry->GetCreatedObjectType();
            // A boss is not carried, and so it is not grown.
            if (!model::IsPlayableCreature(type) && (type != CreatedObjectType::Boss || largest)) continue;
            SCOPED_TRACE(entry->Path());
            for (const float heading : kHeadings) {
                SCOPED_TRACE(fmt::format("facing {}", heading));
                const Ref<SceneObject> creature = SpawnOnTheTurf(*entry, heading, largest);
                EXPECT_TRUE(KillAndWaitForRest(*creature)) << "it never came to rest";
                const float depth = _depth.Of(*creature);
                EXPECT_LE(depth, kRestingDepth) << "in the turf";
                EXPECT_GE(depth, -kHover) << "held up above the turf by covers too large";
                if (heading == kHeadings[0] && std::ranges::count(kPictured, entry->Path()) > 0) {
                    Vec3 middle(0);
                    for (const Transform& body : PoseOf(*creature))
                        middle += body.position / float(PoseOf(*creature).size());
                    const float size = std::max(1.0F, creature->LocalScale().y);
                    game.PlacePlayer(Vec3(middle.x, 0.1F, middle.z) + Vec3(-2.5F, 0, -4) * size);
                    game.AimAt(middle);
                    game.Screenshot(fmt::format("dead-{}{}", entry->Name(), largest ? "-largest" : ""));
                    game.PlacePlayer(kOutOfTheWay);
                }
                game.WaitUntil("it is gone", [&] { return !creature; });
            }
        }
    }

    // What rests on its colliders may press a hair's breadth into the turf.
    static constexpr float kRestingDepth = 0.02F;
    // A cover stands proud of what it covers by the little that it takes to hold all of it and to lie still.
    static constexpr float kHover = 0.05F;
    static constexpr float kRestCheck = 0.25F;    // seconds
    static constexpr float kLongestFall = 5.75F;  // seconds: the last look comes before it shrinks, at 6
    static constexpr int kMostLevels = 20;

    Playtest game{{.scene = "Meadow"}};
    DrawnDepth _depth{game.GetWorld()};
};

TEST_F(Dying, EveryCreatureKilledOnTheTurfLiesOnItOnceStill) { ExpectEveryKindLiesOnTheTurf(false); }

TEST_F(Dying, EveryCreatureGrownToItsLargestAndKilledOnTheTurfLiesOnItOnceStill) { ExpectEveryKindLiesOnTheTurf(true); }

/// Where each bone of a creature of this entry is, a moment after it is killed high in the air: with its bones'
/// covers, or with them taken away before its death.
std::vector<Vec3> ThrownInTheAir(std::string_view entry, bool covered) {
    Playtest game({.scene = "Meadow"});
    game.PlacePlayer(kOutOfTheWay);
    game.Spawn(entry, kSpot);
    game.Wait(1.5F);
    SceneObject& creature = game.FindAll<model::CreatedObject>().back()->Object();
    if (!covered) creature.GetComponentInChildren<creatures::BoneCovers>()->Destroy();
    game.Step();
    creature.SetPosition(kSpot + kUp * 40.0F);
    creature.Require<model::CreatedObject>().Health->Death();
    game.Wait(0.8F);
    std::vector<Vec3> bones;
    for (const RigidBody* bone : creature.GetComponentsInChildren<RigidBody>()) bones.push_back(bone->Position());
    return bones;
}

/// Covers bear no weight and meet nothing of their own ragdoll, so until the body lands it is thrown and tumbles as it
/// would without them. Not to the last digit: a bone with a cover is two shapes, whose contacts with the other bones
/// are solved apart, and that leaves up to 0.05 between the two throws. Covers that bore weight left 1.2 to 3.2
/// between them, and covers that met their own ragdoll 0.5 to 1.
TEST(BoneCovers, LeaveTheThrowAndTheTumbleThroughTheAirAsTheyWere) {
    for (const std::string_view entry :
         {"catalogue/creatures/brawler", "catalogue/creatures/ember", "catalogue/bosses/baron-crash"}) {
        SCOPED_TRACE(entry);
        const std::vector<Vec3> covered = ThrownInTheAir(entry, true);
        const std::vector<Vec3> bare = ThrownInTheAir(entry, false);
        ASSERT_EQ(covered.size(), bare.size());
        ASSERT_GT(glm::distance(covered.back(), kSpot + kUp * 40.0F), 1) << "it was thrown";
        for (size_t bone = 0; bone < covered.size(); ++bone) EXPECT_THAT(covered[bone], IsNear(bare[bone], 0.1F));
    }
}

}
}
