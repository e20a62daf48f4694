/*
 * Checks how bodies move, collide and rest: scaling, forces, constraints, compound colliders,
 * agents, layers and input that makes no sense. Tests place bodies, steer them directly or from a
 * probe that acts in each physics step, and compare where they end with values worked out from
 * sizes and speeds. Cases that share one world are set apart along an axis so that they do not
 * touch. The last test builds worlds of its own, because it compares whole runs with each other.
 */
#include <cmath>

#include "platform/physics/PhysicsFixture.h"

namespace support {
namespace {

using testing::ElementsAre;
using RigidBodies = PhysicsFixture;

TEST_F(RigidBodies, OneScaledInFromNothingRestsOnTheGroundAfterOneContact) {
    Vec3 position(0);
    for (const char* collider : {"BoxCollider: {center: [0, 0.5, 0]}", "CapsuleCollider: {center: [0, 1, 0]}",
                                 "MeshCollider: {shape: Cylinder, center: [0, 0.5, 0]}",
                                 "BoxCollider: {center: [0, 0.5, 0]}, SphereCollider: {center: [0, 1.2, 0]}"}) {
        SCOPED_TRACE(collider);
        position.x += 5;
        SceneObject& object = Place("Toy", position, fmt::format("RigidBody: {{}}, {}", collider));
        // Of these texts only the capsule's begins with C; standing on a round end, it would tip
        // over if it were free to turn.
        if (collider[0] == 'C') object.Require<RigidBody>().SetConstraints(RigidBodyConstraints::FreezeRotation);
        auto& probe = object.AddComponent<PhysicsProbe>();
        // Contacts are expected in Met all the same, so being switched off does not keep the probe
        // from hearing of them.
        probe.SetEnabled(false);
        // The negative frames clamp to 0, so the body spends four steps without any size before it
        // grows to 1 at frame 30.
        for (int frame = -3; frame <= 30; ++frame) {
            object.SetLocalScale(Vec3(Clamp01(static_cast<float>(frame) / 30)));
            world.Step();
        }
        world.Run(2);
        EXPECT_THAT(object.Position(), IsNear(position, 0.1F));
        EXPECT_THAT(object.Up(), IsNear(kUp, 0.02F));
        // One contact for the whole growth: a body that lost the ground and touched it again as it
        // grew would be counted twice.
        EXPECT_EQ(std::ranges::count(probe.Met, "hit Ground"), 1);
    }
}

TEST_F(RigidBodies, OneInsideARootThatScalesInIsNotFlungByTheGrowth) {
    SceneObject& root = Place("Root", {0, 0, 0}, "");
    root.SetLocalScale(Vec3(0));
    SceneObject& model = Place("Model", {0, 0, 0}, "RigidBody: {}, BoxCollider: {center: [0, 0.5, 0]}", &root);
    // Moved while its scale is still 0, the root hangs 0.3 above the ground, and the model has to
    // come down to the ground on its own.
    root.SetPosition({5, 0.3F, 0});
    for (int frame = 0; frame <= 40; ++frame) {
        // The fifth power starts very slowly and ends fast: half way the scale is 0.03, and the
        // last frame alone adds 0.12. A growing box pushes into the ground quickest at the end.
        root.SetLocalScale(Vec3(std::pow(static_cast<float>(frame) / 40, 5.0F)));
        world.Step();
        // Growth may press the box in only as far as 0.06 on any frame.
        ASSERT_GT(model.Require<RigidBody>().Position().y, -0.06F) << frame;
    }
    EXPECT_THAT(model.Position(), IsNear({5, 0, 0}, 0.05F));

    root.SetPosition({9, 0.3F, 0});
    // No step runs in between, so the body takes up the move of 4 along x at once, keeping the
    // height to which it had fallen.
    EXPECT_THAT(model.Require<RigidBody>().Position(), IsNear({9, 0, 0}, 0.05F)) << "a parent's move still wins";
}

TEST_F(RigidBodies, ForceModesCountMassAndTimeAsTheySay) {
    // With a mass of 4 and a physics step of 0.02, a force of 100 gives 100 * 0.02 / 4 = 0.5, an
    // acceleration 100 * 0.02 = 2, an impulse 100 / 4 = 25, and a change of velocity the full 100.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5F},
                                                 {ForceMode::Acceleration, 2},
                                                 {ForceMode::Impulse, 25},
                                                 {ForceMode::VelocityChange, 100}};
    Vec3 position(0, 5, 0);
    for (const auto& [mode, speed] : cases) {
        position.z += 5;
        auto& body =
            Place("Ball", position, "RigidBody: {mass: 4, useGravity: false}, SphereCollider: {}").Require<RigidBody>();
        body.AddForce({100, 0, 0}, mode);
        // Several steps pass, so a force that went on acting after its first step would give too
        // high a speed.
        world.Run(0.1F);
        EXPECT_THAT(body.Velocity(), IsNear({speed, 0, 0}));
    }
}

TEST_F(RigidBodies, AWeightlessColliderHoldsTheBodyUpAndLeavesItsTumbleAlone) {
    constexpr std::string_view kHull = "RigidBody: {mass: 1200}, BoxCollider: {size: [2, 1, 4], center: [0, 0.5, 0]}";
    constexpr std::string_view kRoof = "BoxCollider: {weightless: true, size: [1.6, 0.7, 2.4], center: [0, 1.35, 0]}";
    // Dropped on one edge, both tumble alike while only the hull touches; a roof with weight would turn it otherwise.
    SceneObject& plain = Place("Plain", {-8, 0.6F, 0}, kHull);
    SceneObject& roofed = Place("Roofed", {8, 0.6F, 0}, fmt::format("{}, {}", kHull, kRoof));
    for (SceneObject* body : {&plain, &roofed}) body->SetRotation(FromEuler({20, 0, 35}));
    for (int step = 0; step < 20; ++step) {
        world.Run(0.02F);
        // The two start 16 apart along x and are otherwise alike, so taking that off should leave
        // equal positions.
        ASSERT_THAT(roofed.Position() - Vec3(16, 0, 0), IsNear(plain.Position(), 1e-4F)) << "step " << step;
        // The product of two unit quaternions is 1 when they are the same rotation.
        ASSERT_NEAR(glm::dot(roofed.Rotation(), plain.Rotation()), 1, 1e-6F) << "step " << step;
    }
    // Upside down, it rests on its roof.
    roofed.SetPosition({8, 3, 0});
    roofed.SetRotation(FromEuler({0, 0, 180}));
    world.Run(3);
    // The roof's far side is 1.35 + 0.35 = 1.7 from the pivot, which is the height of the pivot
    // when the body lies on it.
    EXPECT_NEAR(roofed.Position().y, 1.7F, 0.03F);
}

TEST_F(RigidBodies, AColliderOnATurnedChildGoesRoundWithIt) {
    // A tank with a long gun on a turret, which is raised after the body is made.
    SceneObject& tank =
        Place("Tank", {0, 0.1F, 0}, "RigidBody: {mass: 1200}, BoxCollider: {size: [2, 1, 4], center: [0, 0.5, 0]}");
    // The box runs from 0 to 3 along z, so its root is at the pivot and a turn of the child swings
    // the whole length.
    SceneObject& gun =
        Place("Gun", {0, 1, 0}, "BoxCollider: {weightless: true, size: [0.3, 0.3, 3], center: [0, 0, 1.5]}", &tank);
    world.Run(0.5F);
    gun.SetLocalRotation(FromEuler({-60, 0, 0}));
    world.Step();
    const auto hit = physics.Raycast({{0, 10, 1.2F}, -kUp}, 20);
    ASSERT_TRUE(hit);
    // The top of the gun, 0.15 above its middle line, which rises at 60 degrees from its root.
    const float raised = glm::radians(60.0F);
    // Measured straight up, the half thickness of 0.15 grows to 0.15 / cos 60 = 0.3. With the
    // middle line at 1 + 1.2 * 1.73 = 3.08, the ray should meet the gun at about 3.38; a collider
    // left level would give about 1.15.
    EXPECT_NEAR(hit->point.y, 1 + 1.2F * std::tan(raised) + 0.15F / std::cos(raised), 0.02F);

    // Upside down, it comes to rest on the raised gun.
    tank.SetPositionAndRotation({0, 6, 0}, FromEuler({0, 0, 180}));
    world.Run(4);
    // Had the gun kept its old place in the simulation, its raised end would reach far below the
    // ground here.
    EXPECT_GT(gun.Require<Collider>().FurthestPoint(-kUp)->y, -0.03F);
}

TEST_F(RigidBodies, AnExplosionFadesWithDistance) {
    auto& near = Place("Near", {1, 5, 0}, "RigidBody: {}, SphereCollider: {}").Require<RigidBody>();
    auto& far = Place("Far", {5, 5, 0}, "RigidBody: {}, SphereCollider: {}").Require<RigidBody>();
    // The near ball is 1 from the centre of a blast with radius 4, so it gets 8 * (1 - 1 / 4) = 6.
    // The upward shift of 1 lowers the point from which it is pushed, which gives the direction
    // (1, 1, 0). The far ball, at 5, is out of range.
    for (RigidBody* body : {&near, &far}) body->AddExplosionForce(8, {0, 5, 0}, 4, 1, ForceMode::Impulse);
    EXPECT_THAT(near.Velocity(), IsNear(Normalized({1, 1, 0}) * 6.0F));
    EXPECT_THAT(far.Velocity(), IsNear(Vec3(0)));
}

TEST_F(RigidBodies, FrozenAxesHoldAndAFrozenBodyStopsAHeavyOne) {
    auto& lift =
        Place("Lift", {9, 3, 0}, "RigidBody: {constraints: [FreezeRotation, FreezePositionX]}, BoxCollider: {}")
            .Require<RigidBody>();
    // The speed along x is set on a frozen axis and has to come to nothing, while the fall along y
    // goes on.
    lift.SetVelocity({5, 0, 0});
    SceneObject& barrel = Place("Barrel", {0, 2, 0}, "RigidBody: {constraints: FreezeAll}, BoxCollider: {}");
    SceneObject& anvil = Place("Anvil", {0, 4, 0}, "RigidBody: {mass: 1000}, BoxCollider: {}");
    world.Run(3);
    EXPECT_THAT(lift.Position(), IsNear({9, 0.5F, 0}, 0.02F));
    EXPECT_THAT(barrel.Position(), IsNear({0, 2, 0}));
    // The barrel hangs in the air with its top at 2.5, and the anvil rests on it with its middle
    // half a unit higher.
    EXPECT_NEAR(anvil.Position().y, 3, 0.02F);

    barrel.Destroy();
    world.Run(2);
    EXPECT_NEAR(anvil.Position().y, 0.5F, 0.02F) << "a sleeper wakes when its support goes";
}

TEST_F(RigidBodies, CollidersFollowTheNearestBodyAsBodiesComeAndGo) {
    SceneObject& root = world->CreateObject("Root");
    SceneObject& crate = Place("Crate", {0, 5, 0}, "BoxCollider: {}", &root);
    world.Run(0.2F);
    // The crate has no body of its own, so its collider now belongs to the root's, and the root
    // falls although it has no collider itself.
    auto& outer = root.AddComponent<RigidBody>();
    world.Run(0.2F);
    EXPECT_LT(root.Position().y, -0.1F);

    // The crate's own body is nearer and takes the collider over, which leaves the root's body
    // empty.
    crate.AddComponent<RigidBody>();
    const Vec3 rootPosition = root.Position();
    world.Run(0.3F);
    EXPECT_EQ(root.Position(), rootPosition) << "left without a collider, it is not simulated";

    outer.Destroy();
    crate.Require<RigidBody>().Destroy();
    // Lets the removal of both bodies take effect before the crate's place is noted.
    world.Step();
    const Vec3 cratePosition = crate.Position();
    world.Run(0.5F);
    // Shows that the crate did fall while it had a body, so its standing still afterwards means
    // something.
    EXPECT_LT(cratePosition.y, 4.6F);
    EXPECT_EQ(crate.Position(), cratePosition);
    // With no body above it, the crate counts as part of the level, next to the ground.
    EXPECT_EQ(physics.LevelSolids().size(), 2U);
}

TEST_F(RigidBodies, AWalkerStandsStillOnARampAndWalksAtFullSpeed) {
    Place("Ramp", {0, 2, 0}, "MeshCollider: {shape: Wedge, size: [6, 4, 11]}");
    // The lesser friction counts, so a dynamic friction of 0 keeps any surface from slowing the
    // walker as it moves.
    auto& walker = Place("Walker", {0, 2.5F, 0}, R"(
        RigidBody: {constraints: FreezeRotation, collisionDetection: Continuous},
        CapsuleCollider: {radius: 0.4, center: [0, 1, 0], material: {dynamicFriction: 0, frictionCombine: Minimum}})")
                       .Require<RigidBody>();
    Vec3 walk(0);
    // The velocity is written anew in each step, which wipes out what gravity and contacts added,
    // and the downward force presses the walker to the slope. The function reads walk by
    // reference, so assigning to it later steers the walker.
    walker.Object().AddComponent<PhysicsProbe>().EachStep = [&] {
        walker.SetVelocity(walk);
        walker.AddForce(-kUp * 340.0F);
    };
    world.Run(1);
    const Vec3 standing = walker.Position();
    world.Run(3);
    EXPECT_THAT(walker.Position(), IsNear(standing, 0.02F));

    // The ramp begins at z = -5.5. From -12 at a speed of 6, one second on level ground ends at
    // -6, just before it, and the following two are spent on the climb.
    walker.Object().SetPosition({0, 0, -12});
    world.Run(0.2F);
    walk = {0, 0, 6};
    world.Run(1);
    EXPECT_THAT(walker.Position(), IsNear({0, 0, -6}, 0.2F));
    world.Run(2);
    EXPECT_GT(walker.Position().y, 1.5F);
}

TEST_F(RigidBodies, AContinuousOneDoesNotPassAThinWallAndABouncyOneBounces) {
    Place("Wall", {0, 5, 11}, "BoxCollider: {size: [10, 10, 0.2]}");
    auto& fast = Place("Fast", {0, 5, 0}, "RigidBody: {collisionDetection: Continuous}, SphereCollider: {radius: 0.2}")
                     .Require<RigidBody>();
    // At 100 units a second a step of 0.02 covers 2 units, ten times the thickness of the wall:
    // positions checked only at the ends of steps would go from 10 to 12 and miss it.
    fast.SetVelocity({0, 0, 100});
    auto& ball = Place("Ball", {20, 3, 0},
                       "RigidBody: {}, SphereCollider: {material: {bounciness: 0.8, bounceCombine: Maximum}}")
                     .Require<RigidBody>();
    // The larger bounciness counts, so the ground's own value cannot weaken the 0.8. A fall of 2.5
    // under earth's gravity ends at about 7, and 0.8 of that is 5.6.
    EXPECT_TRUE(world.RunUntil([&] { return ball.Velocity().y > 5; }, 1));
    EXPECT_LT(fast.Position().z, 11);
}

TEST_F(RigidBodies, AnInterpolatedOneMovesEvenlyThoughItIsTurnedEveryFrame) {
    SceneObject& object =
        Place("Glider", {0, 5, 0}, "RigidBody: {useGravity: false, interpolation: Interpolate}, SphereCollider: {}");
    object.Require<RigidBody>().SetVelocity({6, 0, 0});
    world.Step(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = object.Position().x;
        // The turn is made on the object and undone through the body in every frame; neither may
        // pull the object to the last simulated place, which would show as an uneven step.
        object.SetRotation(AngleAxis(static_cast<float>(frame), kUp));
        object.Require<RigidBody>().MoveRotation(kNoRotation);
        world.Step();
        EXPECT_NEAR(object.Position().x - before, 6 * TestWorld::kFrame, 1e-3F);
    }
    object.SetPosition({50, 5, 0});
    world.Step();
    // A jump by hand is not blended with the place before it: one frame later the object is at 50,
    // give or take a frame's travel.
    EXPECT_NEAR(object.Position().x, 50, 0.15F);
}

TEST_F(RigidBodies, DirectMovesAddUpAndSlideAlongTheLevel) {
    Place("Wall", {0, 5, 6}, "BoxCollider: {size: [100, 10, 1]}");
    auto& flyer =
        Place("Flyer", {0, 3, 0},
              "RigidBody: {constraints: [FreezeRotation, FreezePositionX, FreezePositionZ]}, BoxCollider: {size: 2}")
            .Require<RigidBody>();
    auto& probe = flyer.Object().AddComponent<PhysicsProbe>();
    probe.EachStep = [&] {
        flyer.MovePosition(flyer.Position() + Vec3(0.1F, 0, 0.4F));
        // Starts from the body's position again, so the first move survives only if the two are
        // added: (0.1, -0.3, 0.4) in each step.
        flyer.MovePosition(flyer.Position() - kUp * 0.3F);
        flyer.SetVelocity(Vec3(0));
    };
    world.Run(2);
    // In 100 steps x advances by 10 although the axis is frozen for the simulation. The box, 1
    // from middle to face, stops at a height of 1 and at 5.5 - 1 = 4.5 before the wall.
    EXPECT_THAT(flyer.Object().Position(), IsNear({10, 1, 4.5F}, 0.15F));
    // The ground is 2 away at 0.3 a step, the wall 4.5 away at 0.4, so the ground comes first;
    // sliding on must not report either again.
    EXPECT_THAT(probe.Met, ElementsAre("hit Ground", "hit Wall"));
}

TEST_F(RigidBodies, AnAgentsBodyPushesLooseThingsAndFallsWhenReleased) {
    RigidBody& walker = Figure("Walker", {0, 0.3F, 0});
    // While owned by an agent the body is placed through its object and does not fall, which is
    // why it is still at a height of 0.3 after five simulated seconds or so of waiting and
    // walking.
    walker.SetOwnedByAgent(true);
    SceneObject& crate = Place("Crate", {2, 1, 0}, "RigidBody: {constraints: FreezeRotation}, BoxCollider: {size: 2}");
    world.Run(2);
    for (int frame = 0; frame < 120; ++frame) {
        walker.Object().SetPosition(walker.Object().Position() + Vec3(0.025F, 0, 0));
        world.Step();
    }
    EXPECT_THAT(walker.Position(), IsNear({3, 0.3F, 0}));
    // The walker ends at 3 with a radius of 0.4, so a crate with half a size of 1 should be near
    // 4.4.
    EXPECT_GT(crate.Position().x, 4.2F);

    walker.SetOwnedByAgent(false);
    world.Run(1);
    EXPECT_NEAR(walker.Position().y, 0, 0.02F);
}

/// Agents that stopped all round a walker, each overlapping it, leave it no way out that does not go deeper into one.
TEST_F(RigidBodies, AWalkerWedgedAmongStillAgentsWalksOutYetStillAgentsBlockAWalk) {
    const auto walkerAt = [&](std::string_view name, Vec3 position) -> RigidBody& {
        return Place(name, position, R"(
            RigidBody: {constraints: FreezeRotation},
            CapsuleCollider: {radius: 0.4, center: [0, 1, 0], material: {staticFriction: 2, dynamicFriction: 0,
                              frictionCombine: Multiply}})")
            .Require<RigidBody>();
    };
    RigidBody& wedged = walkerAt("Wedged", {0, 0, 0});
    for (const float degrees : {0.0F, 120.0F, 240.0F}) {
        // At 0.7 from the middle, each agent overlaps the wedged walker by 0.1, as two radii of
        // 0.4 make 0.8. The two toward -z leave a gap of about 0.41, too narrow for a walker 0.8
        // wide.
        Figure(fmt::format("Agent{}", degrees), AngleAxis(degrees, kUp) * Vec3(0, 0, 0.7F)).SetOwnedByAgent(true);
    }
    RigidBody& blocked = walkerAt("Blocked", {20, 0, 0});
    Place("Idle", {20, 1, 1.2F}, "RigidBody: {}, BoxCollider: {size: [4, 2, 1]}")
        .Require<RigidBody>()
        .SetOwnedByAgent(true);

    Vec3 walk(0);
    // One probe drives both walkers, so they get the same velocity and downward force in each
    // step.
    wedged.Object().AddComponent<PhysicsProbe>().EachStep = [&] {
        for (RigidBody* walker : {&wedged, &blocked}) {
            walker->SetVelocity(walk);
            walker->AddForce(-kUp * 340.0F);
        }
    };
    world.Run(1);
    walk = {0, 0, -5};
    world.Run(3);
    EXPECT_LT(wedged.Position().z, -2) << "between the agents at 120 and 240 degrees";
    EXPECT_LT(blocked.Position().z, -10);

    walk = {0, 0, 5};
    world.Run(5);
    // The idle box has its face at 1.2 - 0.5 = 0.7, and the walker's radius of 0.4 stops it at
    // 0.3.
    EXPECT_THAT(blocked.Position(), IsNear({20, 0, 0.3F}, 0.05F)) << "it pushes against the idle agent for two seconds";
}

/// An agent is immovable, and so is the level: a body between the two has nowhere to go but into one of them. A push
/// more than 135 degrees from the way that the wall pushes the body back, head on or up to 45 degrees aslant, would
/// drive it in, 0.7 deep head on: the agent lets it through instead, and the body stays where it stood. A push further
/// aslant leaves the body in the wall only as far as any contact rests, up to 0.06, and slides it along.
TEST_F(RigidBodies, AnAgentLetsThroughABodyThatItDrivesHeadOnIntoTheLevelYetShovesOneAlongAWallAndUpARamp) {
    constexpr float kOutside = 0.02F;  // no further in than a body that the agent leaves at rest against the wall
    constexpr float kResting = 0.06F;  // as far in as a contact rests
    struct Case {
        const char* what;
        float degrees;  // the agent's walk, from straight at the wall
        float shallowest;
        float deepest;  // how far the body goes into the wall
        float leastSlide;
        float mostSlide;  // how far along the wall it ends
    };
    // The wall pushes toward -z, so a walk at 44 degrees is 136 from that push and is let through,
    // while one at 47 is 133 from it and shoves the body along.
    const Case cases[] = {{"head on", 0, 0, kOutside, -0.1F, 0.1F},
                          {"aslant", 40, 0, kOutside, -0.1F, 0.1F},
                          {"just inside the cut", 44, 0, kOutside, -0.1F, 0.1F},
                          {"just outside the cut", 47, 0.03F, kResting, 0.5F, 4.5F},
                          {"glancing", 60, 0.03F, kResting, 0.5F, 4.5F},
                          {"along the wall", 90, 0, kOutside, 2, 4.5F}};
    float x = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        x += 15;
        Place(fmt::format("Wall{}", row.degrees), {x, 2, 3}, "BoxCollider: {size: [12, 4, 2]}");
        RigidBody& pressed = Figure(fmt::format("Pressed{}", row.degrees), {x, 0, 1.55F});
        const Vec3 walk = AngleAxis(-row.degrees, kUp) * kForward;
        // The agent starts 1.5 behind the body, 0.7 clear of it, on the line of its walk.
        RigidBody& agent = Figure(fmt::format("Agent{}", row.degrees), Vec3(x, 0, 1.55F) - walk * 1.5F);
        agent.SetOwnedByAgent(true);
        world.Run(0.5F);
        float deepest = 0;
        for (int frame = 0; frame < 90; ++frame) {
            // Set directly, the agent covers 90 * 0.05 = 4.5 units whatever stands in its way,
            // which also bounds how far it can push the body along.
            agent.Object().SetPosition(agent.Object().Position() + walk * 0.05F);
            world.Step();
            // The front of the capsule less the wall's near face, at z = 2. It starts at -0.05,
            // and the maximum begins at 0, so a body that does not reach the wall counts as 0
            // deep.
            deepest = std::max(deepest, pressed.Position().z + 0.4F - 2);
        }
        EXPECT_GE(deepest, row.shallowest) << "into the wall";
        EXPECT_LT(deepest, row.deepest) << "into the wall";
        const float slide = x - pressed.Position().x;  // the walk leads along the wall toward -x
        EXPECT_GE(slide, row.leastSlide) << "along the wall";
        EXPECT_LT(slide, row.mostSlide) << "along the wall";
    }

    // Up a ramp of 25 degrees, which it can climb out of the agent's way.
    const Quat tilt = AngleAxis(-25, kRight);
    Place("Ramp", {-20, 0, 0}, "BoxCollider: {size: [6, 1, 20]}").SetRotation(tilt);
    const Vec3 uphill = tilt * kForward;
    // A point on the upper face, half the thickness from the middle and 2 units up the slope; both
    // figures start a little above the face.
    const Vec3 foot = Vec3(-20, 0, 0) + tilt * Vec3(0, 0.5F, 2);
    RigidBody& climber = Figure("Climber", foot + kUp * 0.1F);
    RigidBody& agent = Figure("Agent", foot + kUp * 0.1F - uphill * 0.75F);
    agent.SetOwnedByAgent(true);
    world.Run(0.3F);
    const Vec3 start = climber.Position();
    for (int frame = 0; frame < 60; ++frame) {
        agent.Object().SetPosition(agent.Object().Position() + uphill * 0.05F);
        world.Step();
    }
    // The agent advances 60 * 0.05 = 3 units up the slope, and the climber has to be carried along
    // for more than half of that.
    EXPECT_GT(glm::dot(climber.Position() - start, uphill), 1.5F) << "shoved up the ramp";
}

TEST_F(RigidBodies, LayerRulesHoldAlsoForBodiesAlreadyInTouch) {
    RigidBody& figure = Figure("Figure", Vec3(0));
    figure.Object().SetLayer(LayerNamed("Ragdoll"));
    // Brings the figure to rest on the ground first, so the new rule has to undo a contact that
    // already exists.
    world.Run(2);
    physics.SetLayersCollide(LayerNamed("Default"), LayerNamed("Ragdoll"), false);
    world.Run(1);
    // One second of free fall is about 4.9 units.
    EXPECT_LT(figure.Position().y, -4);
    EXPECT_FALSE(physics.LayersCollide(LayerNamed("Creature"), LayerNamed("Pickup"))) << "from config.yaml";
}

TEST_F(RigidBodies, NonsenseNeverReachesTheSimulation) {
    RigidBody& figure = Figure("Figure", {0, 0, 0});
    // The body gets a meaningless place before its first step, together with a solid and a trigger
    // collider, so neither kind may bring NaN into the world.
    Place("Lost", {0, 0, 0}, "RigidBody: {}, BoxCollider: {}, SphereCollider: {trigger: true}").SetPosition(Vec3(NAN));
    world.Run(0.2F);

    figure.SetVelocity(Vec3(NAN));
    figure.SetAngularVelocity(Vec3(kInfinity));
    figure.AddForce(Vec3(NAN));
    figure.SetMass(0);
    figure.SetCenterOfMass(Vec3(NAN));
    figure.MovePosition(Vec3(NAN));
    // A quaternion of length 0 stands for no rotation and cannot be normalized.
    figure.MoveRotation({0, 0, 0, 0});
    figure.Object().SetPosition(Vec3(NAN));
    // The ground is put to the test as well: if it took this scale, the figure would lose its
    // support and fall.
    ground.SetLocalScale(Vec3(NAN));
    world.Run(1);
    EXPECT_THAT(figure.Position(), IsNear(Vec3(0), 0.02F));
    EXPECT_THAT(figure.Object().Position(), IsNear(Vec3(0), 0.02F));
}

TEST(PhysicsRun, RepeatsExactlyFromTheSameSeed) {
    const auto run = [](uint64_t seed) {
        TestWorld world({.seed = seed});
        world.Build("{position: [0, -1, 0], components: [BoxCollider: {size: [200, 2, 200]}]}");
        std::vector<SceneObject*> toys;
        for (int i = 0; i < 40; ++i) {
            toys.push_back(
                &world.Build("{components: [RigidBody: {}, BoxCollider: {}, SphereCollider: {center: 0.4}]}"));
            // The random offset stays within 1 of a point in a tower with 1.6 between its levels,
            // and comes from the world's own generator, so it depends on the seed.
            toys.back()->SetPosition(Vec3(0, 1 + 1.6F * static_cast<float>(i), 0) +
                                     world->GetRandom().InsideUnitSphere());
        }
        world.Run(20);
        std::vector<Vec3> positions;
        for (const SceneObject* toy : toys) positions.push_back(toy->Position());
        return positions;
    };
    const std::vector<Vec3> first = run(7);
    // The run with another seed shows that the seed matters at all. It also comes between the two
    // equal ones, so anything it left behind could upset the second. The positions are compared
    // exactly, without a tolerance.
    EXPECT_NE(run(8), first);
    EXPECT_EQ(run(7), first);
}

}
}
