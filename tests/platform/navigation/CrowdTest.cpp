/*
 * Lets groups of agents walk in a Yard and measures how close they come to their targets and to
 * each other. Chase pairs chasers with targets, and its Run renews the destinations before each
 * step of the yard, so that agents follow targets that move. Tests without pursuits set
 * destinations themselves or leave the agents idle. Most limits follow from the agent's radius of
 * 0.4, multiplied by its scale.
 */
#include "platform/navigation/Navigation.h"
#include "platform/navigation/Yard.h"

namespace platform {
namespace {

/// Agents that each set their destination to another's position in every frame, as creatures do.
class Chase {
public:
    explicit Chase(uint64_t seed = 1) : yard(seed) {}

    // The vector holds pointers, so references returned earlier stay valid as more agents are
    // added.
    NavAgent& Add(const Vec3& position, float scale = 1) {
        return *agents.emplace_back(&yard.AddAgent(position, scale));
    }
    void Send(NavAgent& chaser, const NavAgent& target) { _pursuits.emplace_back(&chaser, &target); }

    /// Two blocks on either side of the wall, each agent after an enemy picked at random.
    void AddArmies(int size) {
        for (int i = 0; i < 2 * size; ++i) {
            // Even indices form one army and odd ones the other, in ranks of ten. For i = 23 the
            // place is 11, so the rank is 1 and the agent stands at x = -4, z = 19.
            const int rank = i / 2 / 10;
            Add(Vec3(i / 2 % 10 - 5, 0, i % 2 == 0 ? 2 - rank : 18 + rank));
        }
        // Needs all agents in place, and no others added before them. A draw of 3 gives index 7 to
        // an even i and 6 to an odd one, so the target is always on the other side.
        for (int i = 0; i < 2 * size; ++i) Send(*agents[i], *agents[2 * yard->GetRandom().Range(0, size) + 1 - i % 2]);
    }

    void Run(float seconds) {
        for (long frame = std::lround(seconds / Yard::kFrame); frame > 0; --frame) {
            for (const auto& [chaser, target] : _pursuits) chaser->SetDestination(PositionOf(*target));
            yard.Step();
        }
    }

    // Counts pursuits, each by the chaser's own stopping distance, so two agents after each other
    // can count twice.
    long CountInReach() const {
        return std::ranges::count_if(_pursuits,
                                     [](auto& pair) { return IsInReach(*pair.first, PositionOf(*pair.second)); });
    }

    // Measured between centres; with fewer than two agents it stays infinite.
    float SmallestDistance() const {
        float smallest = kInfinity;
        for (const NavAgent* a : agents) {
            for (const NavAgent* b : agents) {
                if (a != b) smallest = std::min(smallest, glm::distance(PositionOf(*a), PositionOf(*b)));
            }
        }
        return smallest;
    }

    Yard yard;
    std::vector<NavAgent*> agents;

private:
    std::vector<std::pair<NavAgent*, const NavAgent*>> _pursuits;
};

TEST(CrowdTest, AMobSurroundsItsTargetWithoutStandingInsideEachOther) {
    Chase chase;
    const NavAgent& target = chase.Add({0, 0, -10});
    for (int i = 0; i < 60; ++i) chase.Send(chase.Add({0, 0, 0}), target);
    chase.Run(10);
    EXPECT_EQ(chase.yard->Get<Navigation>().AgentCount(), 61);
    // Two bodies of radius 0.4 touch at 0.8, so 0.7 allows the crowd a slight squeeze.
    EXPECT_GT(chase.SmallestDistance(), 0.7F);
    EXPECT_GE(chase.CountInReach(), 5);
    EXPECT_THAT(PositionOf(target), support::IsNear({0, 0, -10}, 5));
}

TEST(CrowdTest, IdlersPutOnOneSpotStepApart) {
    Chase chase;
    for (int i = 0; i < 3; ++i) chase.Add({0, 0, 0}, 2);
    chase.Run(1);
    // At scale 2 the radius is 0.8, and two such bodies are clear of each other at 1.6.
    EXPECT_GT(chase.SmallestDistance(), 1.55F);
}

TEST(CrowdTest, DuellistsOfAnySizeAndSpeedComeWithinReach) {
    struct Case {
        float scale, speed, reach;
    };
    for (const Case& other : {Case{1, 0.8F, 0.95F}, Case{0.3F, 12, 1}, Case{5, 3, 1.5F}, Case{5, 3, 4}}) {
        Chase chase;
        NavAgent& plain = chase.Add({-4, 0, 0});
        NavAgent& odd = chase.Add({4, 0, 0}, other.scale);
        odd.SetSpeed(other.speed);
        odd.SetStoppingDistance(other.reach);
        chase.Send(plain, odd);
        chase.Send(odd, plain);
        chase.Run(5);
        EXPECT_EQ(chase.CountInReach(), 2) << other.scale;
        EXPECT_EQ(plain.Velocity(), Vec3(0));
        EXPECT_EQ(odd.Velocity(), Vec3(0));
    }
}

TEST(CrowdTest, AGiantPushesBystandersOutOfItsWay) {
    Chase chase;
    NavAgent& giant = chase.Add({0, 0, -10}, 5);
    // Stands 0.3 beside the giant's straight path, so it has to be moved aside. Radii of 2 and 0.4
    // add up to 2.4, and the limit of 2.1 holds in each frame, not just at the end.
    const NavAgent& bystander = chase.Add({0.3F, 0, -5});
    giant.SetDestination({0, 0, 5});
    for (int frame = 0; frame < 300; ++frame) {
        chase.yard.Step();
        ASSERT_GT(glm::distance(PositionOf(giant), PositionOf(bystander)), 2.1F);
    }
    EXPECT_TRUE(IsInReach(giant, {0, 0, 5}));
}

TEST(CrowdTest, OthersAreKeptOutOfAWideBodyAndItsElbowRoom) {
    Yard yard;
    const SceneObject& wide = yard.Build(R"(
        components: [SphereCollider: {radius: 1, center: [0, 1, 0]}, RigidBody, NavAgent: {radius: 0.4, elbowRoom: 0.3}])");
    const NavAgent& bystander = yard.AddAgent({0.9F, 0, 0});
    yard.Run(1);
    // The collider's radius of 1 counts here rather than the agent's 0.4: 1 plus 0.3 of elbow room
    // plus the bystander's 0.4 makes 1.7.
    EXPECT_NEAR(glm::distance(wide.Position(), PositionOf(bystander)), 1.7F, 0.05F);
}

TEST(CrowdTest, TwoWidePairsThatWantToCrossDoNotLockEachOtherOutOfReach) {
    Yard yard;
    std::vector<NavAgent*> square;
    for (const Vec3& corner : {kRight, kForward, -kRight, -kForward})
        square.push_back(&yard.AddAgent(corner * 2.0F, 1.7F));
    EXPECT_TRUE(yard.RunUntil(
        [&] {
            // The condition also steers: on each check it sends every agent to the corner
            // opposite, two indices on. One pair within reach is enough.
            for (size_t index = 0; index < 4; ++index)
                square[index]->SetDestination(PositionOf(*square[(index + 2) % 4]));
            return IsInReach(*square[0], PositionOf(*square[2])) || IsInReach(*square[1], PositionOf(*square[3]));
        },
        3));
}

TEST(CrowdTest, TwoWhoMeetHeadOnPassEachOther) {
    Chase chase;
    chase.Add({-5, 0, 0}).SetDestination({8, 0, 0});
    chase.Add({5, 0, 0}).SetDestination({-8, 0, 0});
    // Each has 13 to go, which takes 3.25 seconds at speed 4, so little time is left for getting
    // round the other.
    chase.Run(4.5F);
    for (const NavAgent* agent : chase.agents) EXPECT_TRUE(IsInReach(*agent, *agent->Destination()));
}

TEST(CrowdTest, ArmiesFindEachOtherRoundAWallAndTheSameSeedGivesTheSameWorld) {
    const auto play = [](uint64_t seed) {
        Chase chase(seed);
        chase.AddArmies(20);
        for (int i = 0; i < 10; ++i) {
            SceneObject& crate = chase.yard.Build("components: [BoxCollider: {size: 0.8}, RigidBody: {}]");
            // They drop around the wall's eastern end, where agents come round. The yard's own
            // random source places them, so the seed decides this too.
            crate.SetPosition(Vec3(7, 4, 10) + chase.yard->GetRandom().InsideUnitSphere() * 3.0F);
        }
        chase.Run(20);
        EXPECT_GE(chase.CountInReach(), 24);

        std::vector<Vec3> places;
        for (const SceneObject* object : chase.yard.level->GetScene().Roots()) places.push_back(object->Position());
        return places;
    };
    const std::vector<Vec3> first = play(7);
    // Positions are compared exactly, crates included, so any difference between two runs of one
    // seed shows.
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

}
}
