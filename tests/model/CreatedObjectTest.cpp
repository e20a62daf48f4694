/*
 * Checks what must stay in step with a spawned creature: the registry lists and side markers as it
 * changes sides, dies or is destroyed, the push towards nearby ground, and its parent, heading and
 * collider while it is carried. The tests act through the arena of the CreatureTest fixture and
 * then read the registry or the object itself.
 */
#include "creatures/CreatureTest.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace creatures {
namespace {

using SpawnedObject = CreatureTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(SpawnedObject, IsInOneListAndShowsOneMarkerAsItChangesSidesAndDies) {
    model::CreatedObjectsCollection& registry = arena.Registry();
    CreatedObject& creature = Spawn();
    // Joins the names of the active markers, so both showing at once would read "redblue" and fail
    // the comparison.
    const auto markers = [&] {
        const SceneObject& root = creature.Object();
        return std::string(root.Find("RedMarker")->IsActive() ? "red" : "") +
               (root.Find("BlueMarker")->IsActive() ? "blue" : "");
    };
    arena.Enlist(creature, Team::Red);
    EXPECT_EQ(markers(), "red");
    arena.Enlist(creature, Team::Blue);
    // Enlisting twice on the same side must not add a second entry; ElementsAre below accepts
    // exactly one.
    arena.Enlist(creature, Team::Blue);
    EXPECT_THAT(registry.CreatedEntityObject(), IsEmpty());
    EXPECT_THAT(registry.RedEntityObjects(), IsEmpty());
    EXPECT_THAT(registry.BlueEntityObjects(), ElementsAre(&creature));
    EXPECT_THAT(registry.TeamEntityObjects(), ElementsAre(&creature));

    // Changes the team in Attack alone, which moves neither the marker nor the list entry. Death
    // must then still find the creature in the blue list, although Attack no longer says Blue.
    creature.Attack->ChangeTeamType(Team::None);
    EXPECT_EQ(markers(), "blue");
    creature.Health->Death();
    EXPECT_EQ(markers(), "");
    EXPECT_THAT(registry.BlueEntityObjects(), IsEmpty());
    EXPECT_THAT(registry.TeamEntityObjects(), IsEmpty());
}

TEST_F(SpawnedObject, LeavesTheRegistryWhenDestroyedWithoutDying) {
    for (const Team team : {Team::None, Team::Blue, Team::Red}) Spawn({}, Vec3(0), team).Object().Destroy();
    // A second red creature that stays, so the test also shows that only the destroyed one is
    // taken off the team list.
    const CreatedObject& kept = Spawn({}, Vec3(0), Team::Red);
    arena.Step();
    EXPECT_THAT(arena.Registry().CreatedEntityObject(), IsEmpty());
    EXPECT_THAT(arena.Registry().BlueEntityObjects(), IsEmpty());
    EXPECT_THAT(arena.Registry().TeamEntityObjects(), ElementsAre(&kept));
}

TEST_F(SpawnedObject, IsPushedDownOnlyNearTheGround) {
    for (const auto& [height, speed] : {std::pair{1.5F, -1.0F}, {2.5F, 0.0F}}) {
        SceneObject& object = arena.Build(R"(
            components: [SphereCollider: {radius: 0.1}, RigidBody: {mass: 2, useGravity: false},
                         CreatedObject: {downVelocity: 100, groundLayerLength: 2, groundLayer: [Default]}])");
        // The first object is still there in the second round, so the height also sets them apart:
        // x is 6 for 1.5 and 10 for 2.5.
        object.SetPosition({height * 4, height, 0});
        // Gravity is off, so only the push can give the body speed. At height 2.5, beyond the
        // groundLayerLength of 2, the condition holds from the start with 0 <= 0, and the further
        // 0.1 seconds are what show that it stays put.
        ASSERT_TRUE(arena.RunUntil([&, speed = speed] { return object.Require<RigidBody>().Velocity().y <= speed; }));
        EXPECT_NEAR(object.Require<RigidBody>().Velocity().y, speed, 0.01F);
        arena.Run(0.1F);
        EXPECT_EQ(object.Position().y < height, speed < 0);
    }
}

TEST_F(SpawnedObject, CarriedOnlySolidCreaturesKeepTheirHeading) {
    SceneObject& hand = arena.Build("{position: [0, 2, 0], rotation: [0, 90, 0]}");
    for (const auto& [kind, keeps] : {std::pair{Kind::Entity, true}, {Kind::Vornel, true}, {Kind::Entity2D, false}}) {
        CreatedObject& creature = Spawn({.kind = kind});
        Settle();
        SceneObject* const parent = creature.Object().Parent();
        const Vec3 heading = creature.Object().Forward();

        creature.OnDragStart(hand);
        EXPECT_TRUE(creature.IsDragging());
        EXPECT_FALSE(creature.Collider->IsEnabled());
        // The hand is turned by 90 degrees and faces kRight. A flat creature takes over that
        // heading, the solid ones keep the one they had before the drag.
        EXPECT_THAT(creature.Object().Forward(), IsNear(keeps ? heading : kRight));

        creature.OnDragEnd();
        EXPECT_EQ(creature.Object().Parent(), parent);
        // Letting go restores the old parent but not the old place: the creature stays where the
        // hand held it.
        EXPECT_THAT(creature.Object().Position(), IsNear({0, 2, 0}));
        EXPECT_EQ(creature.Rigidbody->Constraints(), RigidBodyConstraints::None);
        creature.Object().Destroy();
    }
}

}
}
