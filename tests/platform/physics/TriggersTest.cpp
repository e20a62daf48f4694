/*
 * Sends fast trigger colliders through a physics scene, and bodies into still ones, and checks
 * what a PhysicsProbe is told. A test places its objects, runs the world so that contacts are
 * found, then compares the probe's list whole and in order, so a repeated report fails like a
 * missing one.
 */
#include "platform/physics/PhysicsFixture.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTriggers : public PhysicsFixture {
protected:
    // Without gravity the shot keeps its height. The capsule lies along its flight, so its nose is
    // 0.15 ahead of its centre.
    PhysicsProbe& Shoot(Vec3 from, float speed) {
        SceneObject& shot = Place("Shot", from,
                                  "RigidBody: {useGravity: false}, CapsuleCollider: {trigger: true, radius: 0.05, "
                                  "height: 0.3, direction: Z}");
        shot.Require<RigidBody>().SetVelocity(kForward * speed);
        return shot.AddComponent<PhysicsProbe>();
    }
};

TEST_F(PhysicsTriggers, AFastOneReportsAThinWallAndTheFigureBehindItInOrderAndInPlace) {
    Figure("Figure", {0, 0, 10.7F}).SetOwnedByAgent(true);
    Place("Wall", {0, 2, 10}, "BoxCollider: {size: [4, 4, 0.2]}");
    // The shifting start moves the wall to different places within a physics step, so a lucky
    // overlap at a step's end is not enough.
    for (float start = 0; start < 2; start += 0.13F) {
        PhysicsProbe& shot = Shoot({0, 1, start}, 100);
        std::vector<std::string> entered;
        // The shot must stand at the contact when it is told: the wall's face at 9.9 less the nose
        // of 0.15 gives 9.75.
        shot.WhenEntered = [&](Collider& other) {
            entered.push_back(other.Object().Name);
            EXPECT_NEAR(shot.Object().Position().z, entered.size() == 1 ? 9.75F : 10.15F, 0.05F);
        };
        world.Run(0.5F);
        EXPECT_THAT(entered, ElementsAre("Wall", "Figure"));
        EXPECT_NEAR(shot.Object().Position().z, start + 50, 2.1F);
        shot.Object().Destroy();
    }
}

TEST_F(PhysicsTriggers, AShotMeetsWhatItStartsInAndOnceSpentNothingMore) {
    Figure("First", {0, 0, 0});
    Figure("Second", {0, 0, 1});
    PhysicsProbe& shot = Shoot({0, 1, 0}, 100);
    // The first hit spends the shot and removes its victim during the report itself. Second is one
    // unit further on, well within reach of the remaining flight.
    shot.WhenEntered = [&](Collider& other) {
        other.Object().Destroy();
        other.SetEnabled(false);
        shot.Object().SetActive(false);
    };
    world.Run(0.2F);
    EXPECT_THAT(shot.Met, ElementsAre("enter First"));
}

TEST_F(PhysicsTriggers, AStaticOneReportsBodiesOnceThroughSleepResizingAndReparenting) {
    auto& zone = Place("Zone", {0, 0, 0}, "SphereCollider: {trigger: true, radius: 2}").AddComponent<PhysicsProbe>();
    RigidBody& figure = Figure("Figure", {0, 0, 0});
    auto& visitor = figure.Object().AddComponent<PhysicsProbe>();
    visitor.SetEnabled(false);
    world.Run(3);
    figure.Object().SetLocalScale(Vec3(1.5F));
    world.Run(0.2F);
    figure.Object().SetParent(&world->CreateObject("Holder"));
    world.Run(0.2F);
    figure.SetKinematic(true);
    world.Run(0.2F);
    // Nine units is outside the radius of 2, so this is the one real exit; the changes before it
    // must not look like leaving and returning.
    figure.Object().SetPosition({9, 0, 0});
    world.Run(0.2F);
    figure.Object().SetPosition({0, 0, 0});
    world.Run(0.2F);

    EXPECT_THAT(zone.Met, ElementsAre("enter Figure", "exit Figure", "enter Figure"));
    EXPECT_THAT(visitor.Met, ElementsAre("hit Ground", "enter Zone", "exit Zone", "enter Zone"));
}

TEST_F(PhysicsTriggers, TwoMeetUnlessTheirLayersIgnoreEachOther) {
    auto& portal = Place("Portal", {0, 3, 5}, "BoxCollider: {trigger: true}").AddComponent<PhysicsProbe>();
    auto& coin = Place("Coin", {0, 3, 9}, "BoxCollider: {trigger: true}").AddComponent<PhysicsProbe>();
    coin.Object().SetLayer(LayerNamed("Pickup"));
    Shoot({0, 3, 0}, 50);
    world.Run(0.5F);
    EXPECT_THAT(portal.Met, ElementsAre("enter Shot", "exit Shot"));
    EXPECT_THAT(coin.Met, IsEmpty());
}

TEST_F(PhysicsTriggers, AFlatPointerMeetsTheSegmentsOfATurningWheel) {
    SceneObject& wheel = world.Build(R"(
        scale: 0
        children:
          - {name: Top, components: [Collider2D: {points: [[0, 0], [-90, 90], [90, 90]]}]}
          - {name: Right, position: [70, 0, 0], components: [Collider2D: {size: [40, 60]}]})");
    auto& pointer = Place("Pointer", {0, 70, 0}, "Collider2D: {size: 4}", &wheel).AddComponent<PhysicsProbe>();
    world.Run(0.1F);
    EXPECT_THAT(pointer.Met, IsEmpty());

    wheel.SetLocalScale(Vec3(1));
    pointer.Object().SetParent(nullptr);
    // Top spans 45 degrees to either side of upright and Right lies a quarter turn from it, so a
    // full turn leaves Top, passes Right and ends in Top.
    for (float angle = 0; angle <= 360; angle += 5) {
        wheel.SetRotation(FromEuler({0, 0, angle}));
        world.Step();
    }
    EXPECT_THAT(pointer.Met, ElementsAre("flat Top", "flat Right", "flat Top"));
}

}
}
