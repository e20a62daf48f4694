/*
 * Follows a single agent through walking, falling, being held, being switched off and losing its
 * mesh. The fixture places it at the origin of a Yard, and each test moves the object or steers
 * the agent, runs the yard for a while and looks at where it came to rest. Several tests set a
 * destination once and interrupt the walk, to show what survives the interruption.
 */
#include "platform/navigation/Navigation.h"
#include "platform/navigation/Yard.h"
#include "platform/physics/RigidBody.h"

namespace platform {
namespace {

using support::IsNear;

class NavAgentTest : public testing::Test {
protected:
    /// Sends the agent there, and expects it to be at rest within reach in good time.
    void ExpectWalksTo(const Vec3& goal, float seconds = 8) {
        agent.SetDestination(goal);
        yard.Run(seconds);
        EXPECT_TRUE(IsInReach(agent, goal)) << testing::PrintToString(PositionOf(agent));
        EXPECT_EQ(agent.Velocity(), Vec3(0));
    }

    // Must come first, since the agent is added to it while the members are initialised.
    Yard yard;
    NavAgent& agent = yard.AddAgent({0, 0, 0});
    SceneObject& object = agent.Object();
};

TEST_F(NavAgentTest, GoesRoundAWallAndRestsJustInsideItsStoppingDistance) {
    const Vec3 goal(1, 0, 16);
    agent.SetDestination(goal);
    ASSERT_TRUE(yard.RunUntil([&] { return object.Position().z > 10; }));
    // The wall ends at 6 and the agent's radius is 0.4, so it passes the end at about 6.4.
    EXPECT_GT(std::abs(object.Position().x), 6.3F);

    ExpectWalksTo(goal, 3);
    // Together with the reach of 1.5 this puts the resting place between 1.2 and 1.5 from the
    // goal: it stops soon after coming within reach.
    EXPECT_GT(glm::distance(object.Position(), goal), 1.2F);
    EXPECT_THAT(object.Forward(), IsNear(Normalized(goal - object.Position()), 0.05F));
}

TEST_F(NavAgentTest, KeepsItsFeetOnTheGroundUpARamp) {
    object.SetPosition({20, 0, -12});
    agent.SetDestination({20, 2, 5});
    for (int frame = 0; frame < 300; ++frame) {
        yard.Step();
        // The ramp rises 2 over the 8 from z = -8 to z = 0, so at z = -4 the ground is at 1. The
        // clamp covers the flat ground before it and the terrace after it.
        ASSERT_NEAR(object.Position().y, glm::clamp((object.Position().z + 8) / 4, 0.0F, 2.0F), 0.01F) << frame;
    }
    EXPECT_TRUE(IsInReach(agent, {20, 2, 5}));
}

TEST_F(NavAgentTest, LiftedAndDroppedItLandsAndWalksOn) {
    const Vec3 goal(-10, 0, -10);
    agent.SetDestination(goal);
    yard.Run(0.5F);
    object.SetPosition({5, 6, 0});
    yard.Run(0.5F);
    EXPECT_FALSE(agent.IsOnNavMesh());
    // Half a second of free fall is about 1.2, from 6 down to 4.8. While off the mesh the agent
    // doesn't steer the fall.
    EXPECT_THAT(object.Position(), IsNear({5, 4.8F, 0}, 0.3F));

    // No new destination is given: the one from before the lift still holds after landing.
    yard.Run(6);
    EXPECT_TRUE(IsInReach(agent, goal));
    EXPECT_NEAR(object.Position().y, 0, 0.01F);
}

TEST_F(NavAgentTest, StaysInTheHandThatHoldsItJustAboveTheGround) {
    auto& body = object.Require<RigidBody>();
    agent.SetDestination({10, 0, 0});
    body.SetConstraints(RigidBodyConstraints::FreezeAll);
    object.SetPosition({0, 0.2F, 0});
    yard.Run(1);
    EXPECT_THAT(object.Position(), IsNear({0, 0.2F, 0}));

    // These are the creature's usual constraints, so this lets go of it.
    body.SetConstraints(RigidBodyConstraints::FreezeRotation);
    ExpectWalksTo({10, 0, 0});
}

TEST_F(NavAgentTest, StoppedItStandsAndSwitchedOffItHandsItsBodyBack) {
    agent.SetDestination({20, 0, -20});
    yard.Run(1);
    agent.SetStopped(true);
    yard.Run(0.3F);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    agent.SetStopped(false);
    yard.Run(0.3F);
    // Back at its full speed of 4 without a new destination, so stopping had kept the old one.
    EXPECT_NEAR(glm::length(agent.Velocity()), 4, 0.01F);

    agent.SetEnabled(false);
    // Given while switched off, this is not taken up, and the earlier destination is gone as well
    // once the agent is enabled again.
    agent.SetDestination({0, 0, 0});
    EXPECT_FALSE(object.Require<RigidBody>().IsOwnedByAgent());
    // Tips the object over, so that enabling has to set it upright.
    object.LookAt({0, 9, 0});
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.Destination());
    EXPECT_THAT(object.Up(), IsNear(kUp));
}

TEST_F(NavAgentTest, StrandedOnACrateItComesDownOnlyWhenRestarted) {
    // The crate's top is at 1.5, where the agent lands after being put at 2. It was added after
    // the yard was baked, so there is no mesh up there.
    yard.Build("{position: [5, 0.75, 0], components: [BoxCollider: {size: 1.5}]}");
    object.SetPosition({5, 2, 0});
    yard.Run(2);
    EXPECT_FALSE(agent.IsOnNavMesh());

    agent.SetEnabled(false);
    agent.SetEnabled(true);
    ExpectWalksTo({-5, 0, 0});
}

TEST_F(NavAgentTest, WaitsAsNearAsItCanToAGoalThatItCannotReach) {
    // Inside the solid house, on its roof, and far up in the air.
    for (const Vec3& goal : {Vec3(-20, 0, 0), Vec3(-20, 6, 0), Vec3(-10, 30, 0)}) {
        agent.SetDestination(goal);
        yard.Run(8);
        // Only the horizontal gap counts, since the last goal is 30 up.
        EXPECT_LT(glm::length(Flattened(object.Position() - goal)), 8);
        EXPECT_NEAR(object.Position().y, 0, 0.01F);
        EXPECT_EQ(agent.Velocity(), Vec3(0));
    }
}

TEST_F(NavAgentTest, SamplesTheGroundButNotTheInsideOfAHouse) {
    const auto& navigation = yard->Get<Navigation>();
    EXPECT_THAT(navigation.SamplePosition({3, 1, 3}, 2), testing::Optional(IsNear({3, 0, 3})));
    // The ground is 3 below and the search reaches only 2. In the house, the nearest wall is 4
    // from the centre and the search reaches 3.
    EXPECT_FALSE(navigation.SamplePosition({3, 3, 3}, 2));
    EXPECT_FALSE(navigation.SamplePosition({-20, 0, 0}, 3));
}

TEST_F(NavAgentTest, NonsenseNeverReachesTheMesh) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    agent.SetDestination({5, 0, 0});
    for (const float nonsense : {nan, kInfinity}) {
        agent.SetDestination(Vec3(nonsense));
        agent.SetSpeed(nonsense);
        agent.SetAngularSpeed(nonsense);
        agent.SetRadius(nonsense);
        agent.SetStoppingDistance(nonsense);
        EXPECT_FALSE(yard->Get<Navigation>().SamplePosition(Vec3(nonsense), 1));
        EXPECT_FALSE(yard->Get<Navigation>().SamplePosition(Vec3(0), nonsense));
    }
    // Finite, but far outside the yard, so a check for NaN and infinity alone would let it
    // through.
    agent.SetDestination(Vec3(1e30F));
    object.SetLocalScale(Vec3(0));
    yard.Run(3);
    // Arriving at the first destination shows that none of the values above replaced it or the
    // working speed.
    EXPECT_TRUE(IsInReach(agent, {5, 0, 0}));
}

TEST_F(NavAgentTest, OutlivesItsMesh) {
    agent.SetDestination({5, 0, 0});
    // Takes the ground away along with the mesh, while the agent, no part of the level, is left to
    // fall.
    yard.level->Destroy();
    yard.Run(1);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_LT(object.Position().y, -1);
}

}
}
