/*
 * Checks how clips move objects, through the Animator with its states and fades and through the
 * simpler ClipPlayer, and how faulty animation content is reported. The AnimatorTest fixture
 * builds a figure with one controller and an EventCounter that counts the events its clips raise.
 * Tests set parameters, let the world run, and then read the state, the counts or the pose.
 */
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ClipPlayer.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using support::IsNear;
using testing::HasSubstr;

class EventCounter final : public Component {
public:
    static void Describe(Schema<EventCounter>& schema) {
        // The names given here are the ones that clip events call. Collapse is special in that it
        // switches the animator off while that animator is still playing the clip.
        schema.Action("Step", [](EventCounter& self) { ++self.steps; });
        schema.Action("Hit", [](EventCounter& self) { ++self.hits; });
        schema.Action("Stumble", [](EventCounter&) { throw std::runtime_error("stumbled"); });
        schema.Action("Collapse", [](EventCounter& self) { self.Require<Animator>().SetEnabled(false); });
    }

    int steps = 0;
    int hits = 0;
};

TypeRegistry TypesWithEventCounter() {
    // Starts from the game's own types, so that the YAML below can name EventCounter beside them.
    TypeRegistry types = app::GameTypes();
    types.Add<EventCounter>();
    return types;
}

// Event keys and exitTime are fractions of a clip, not seconds. The proportion of 0.5 halves what
// the tracks do to the arm: the y of 2 in Attack draws it at 1.
constexpr std::string_view kFigure = R"(
components:
  - EventCounter
  - Animator:
      proportion: 0.5
      controller:
        parameters: [IsMove, IsAttack, IsDead]
        anyState:
          - {to: Dead, when: [IsDead], fade: 0}
          - {to: Attack, when: [IsAttack], fade: 0.2}
        states:
          - name: Idle
            clip: {length: 2, loop: true}
            transitions: [{to: Walk, when: [IsMove], fade: 0.2}]
          - name: Walk
            stride: 4
            clip: {length: 1, loop: true, tracks: {Arm: {x: 2}, Tail: {yaw: 5}}, events: {0.25: Step, 0.75: Step}}
          - name: Attack
            clip: {length: 1, loop: true, tracks: {Arm: {y: 2}}, events: {0.5: Hit}}
            transitions: [{to: Idle, unless: [IsAttack], exitTime: 0.9}]
          - name: Dead
            clip: {length: 1, tracks: {Arm: {z: [0, 2]}}, events: {0.5: Collapse, 0.501: Hit}}
children:
  - {name: Arm}
)";

class AnimatorTest : public testing::Test {
protected:
    bool IsIn(std::string_view state) { return animator.GetCurrentStateInfo().shortNameHash == StringToHash(state); }

    Vec3 DrawnArm() {
        // The pose has to be brought up to date before the arm is read.
        world->Get<Animation>().PoseForDrawing();
        return figure.Find("Arm")->LocalPosition();
    }

    // Members are initialised in this order: the figure needs the world, and the two references
    // after it need the figure.
    support::TestWorld world{{.types = TypesWithEventCounter()}};
    SceneObject& figure = world.Build(kFigure);
    Animator& animator = figure.Require<Animator>();
    EventCounter& events = figure.Require<EventCounter>();
};

TEST_F(AnimatorTest, FinishesASwingBeforeLeavingItAndHitsOncePerLap) {
    animator.SetBool("IsAttack", true);
    // At one second per lap, 2.2 seconds pass the Hit at 0.5 and at 1.5, which makes two.
    world.Run(2.2F);
    EXPECT_EQ(events.hits, 2);

    animator.SetBool("IsAttack", false);
    // Now at 2.8 seconds, past the third Hit at 2.5 but short of the exit at 0.9 of the lap, so
    // the state still holds. The next 0.2 seconds cross 2.9 and let it go to Idle.
    world.Run(0.6F);
    EXPECT_TRUE(IsIn("Attack"));
    world.Run(0.2F);
    EXPECT_TRUE(IsIn("Idle"));
    EXPECT_EQ(events.hits, 3);
}

TEST_F(AnimatorTest, AFadeThatInterruptsAnotherNeverJumps) {
    animator.SetBool("IsMove", true);
    Vec3 last = DrawnArm();
    for (int frame = 0; frame < 30; ++frame) {
        // The attack begins at frame 6, a tenth of a second in, while the fade from Idle to Walk
        // is still under way.
        animator.SetBool("IsAttack", frame >= 6);
        world.Step();
        // Compares with the frame before, so the arm may move no more than 0.2 at a time. A new
        // fade that started from a finished pose, and not from the blend on show, would exceed
        // that.
        EXPECT_THAT(DrawnArm(), IsNear(last, 0.2F)) << frame;
        last = DrawnArm();
    }
    EXPECT_THAT(last, IsNear({0, 1, 0}));
}

TEST_F(AnimatorTest, CrossFadesOverAFractionOfThePresentState) {
    // Idle is 2 seconds long, so a fraction of 0.5 makes a fade of one second. After half of it
    // the arm has half of Walk's offset: 2 * 0.5 for the proportion, * 0.5 for the fade, is 0.5.
    animator.CrossFade(StringToHash("Walk"), 0.5F);
    world.Run(0.5F);
    EXPECT_TRUE(IsIn("Walk"));
    EXPECT_THAT(DrawnArm(), IsNear({0.5F, 0, 0}));
    EXPECT_THROW(animator.CrossFade(StringToHash("Dance"), 0), std::invalid_argument);
}

TEST_F(AnimatorTest, StepsKeepPaceWithTheGroundCovered) {
    animator.SetBool("IsMove", true);
    struct Case {
        float speed, scale, stepsInTenSeconds;
    };
    // A lap has two steps and covers stride * proportion * scale, which is 4 * 0.5 * 1 = 2 at
    // scale 1. At speed 2, ten seconds cover 20, so 10 laps and 20 steps. At speed 5 and scale 2.5
    // a lap covers 5, and 50 again makes 10 laps.
    for (const Case& walk : {Case{2, 1, 20}, Case{5, 1, 50}, Case{5, 2.5F, 20}}) {
        figure.SetLocalScale(Vec3(walk.scale));
        events.steps = 0;
        for (int frame = 0; frame < 600; ++frame) {
            // The figure is moved by hand, frame by frame, so the pace can only come from the
            // distance it covers.
            figure.SetPosition(figure.Position() + kForward * walk.speed * support::TestWorld::kFrame);
            world.Step();
        }
        EXPECT_NEAR(events.steps, walk.stepsInTenSeconds, 1) << walk.speed << " at scale " << walk.scale;
    }
}

TEST_F(AnimatorTest, SwitchedOffByItsOwnEventItLeavesThatPoseAndRaisesNoMore) {
    animator.SetBool("IsAttack", true);
    // Both flags are set, and Dead stands before Attack in anyState. It has no fade, so its pose
    // shows in full.
    animator.SetBool("IsDead", true);
    world.Run(2);
    SceneObject& arm = *figure.Find("Arm");
    // Collapse comes halfway through the clip, where z is 1, halved to 0.5 by the proportion. The
    // Hit at 0.501 falls in the same frame and must be dropped, so the count stays 0.
    EXPECT_THAT(arm.LocalPosition(), IsNear({0, 0, 0.5F}, 0.02F));
    EXPECT_EQ(events.hits, 0);

    // A place no clip would give the arm: if the disabled animator still wrote its pose, the arm
    // would leave it.
    arm.SetLocalPosition({7, 7, 7});
    world.Step();
    EXPECT_THAT(DrawnArm(), IsNear({7, 7, 7}));
}

TEST_F(AnimatorTest, AnEventThatThrowsIsLoggedAndTheClipPlaysOn) {
    support::ExpectedErrors errors;
    const SceneObject& clumsy = world.Build(R"(
        name: Clumsy
        components: [EventCounter, ClipPlayer: {clip: {length: 1, events: {0.2: Stumble, 0.4: Step}}}]
    )");
    world.Run(0.5F);
    EXPECT_THAT(errors.messages, testing::ElementsAre("Clumsy: stumbled"));
    EXPECT_EQ(clumsy.Require<EventCounter>().steps, 1);
}

TEST_F(AnimatorTest, AnEventThatNoComponentHearsIsAContentError) {
    // No component registers an action called Hti. Both ways to own a clip are covered, and the
    // mistake must surface on building, not when the event is due.
    for (const char* player :
         {"ClipPlayer: {clip: {length: 1, events: {0.5: Hti}}}",
          "Animator: {controller: {states: [{name: Idle, clip: {length: 1, events: {0: Hti}}}]}}"}) {
        EXPECT_THAT([&] { world.Build(fmt::format("components: [EventCounter, {}]", player)); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("'Hti'")));
    }
}

TEST(ClipPlayerTest, MovesFromTheRestPoseAndLeavesOtherPartsAlone) {
    support::TestWorld world;
    SceneObject& sign = world.Build(R"(
        position: [1, 2, 3]
        scale: 2
        components:
          - ClipPlayer: {clip: {length: 1, tracks: {.: {y: [0, 4], scale: {0.5: 1.5}}}}}
    )");
    auto& player = sign.Require<ClipPlayer>();
    // The clip has no track for rotation, so a turn made from outside must last while height and
    // scale are driven.
    sign.SetLocalRotation(AngleAxis(90, kUp));
    world.Run(0.5F);
    // Tracks work from the rest pose: halfway, y adds 2 to the resting 2, and the scale of 2 is
    // multiplied by 1.5.
    EXPECT_THAT(sign.Position(), IsNear({1, 4, 3}));
    EXPECT_THAT(sign.Scale(), IsNear(Vec3(3)));
    EXPECT_THAT(sign.Forward(), IsNear(kRight));

    player.Stop();
    EXPECT_THAT(sign.Position(), IsNear({1, 2, 3}));
    player.Play();
    // Stop has put the sign back to rest and Play begins anew. After 1.1 seconds the clip, which
    // does not loop, is over and holds its last pose, 2 + 4 = 6.
    world.Run(1.1F);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_THAT(sign.Position(), IsNear({1, 6, 3}));
}

TEST(ClipPlayerTest, LoopsSwingRoundSmoothlyAndSpinEvenly) {
    support::TestWorld world;
    SceneObject& mill = world.Build(R"(
        components:
          - ClipPlayer: {clip: {length: 2, loop: true, tracks: {.: {x: [-1, 1], yaw: {0: 0, 1: 360}}}}}
    )");
    // A lap of 2 seconds is 120 frames at 3 degrees each, so 300 frames cross the seam between
    // laps twice.
    for (int frame = 1; frame <= 300; ++frame) {
        world.Step();
        const float degrees = static_cast<float>(frame) * 3;
        // The two keys of x are the ends of a swing, so the path follows a cosine: -1 at the
        // start, 1 at frame 60, -1 again at frame 120. The yaw has to grow evenly instead, without
        // slowing at the seam.
        ASSERT_NEAR(mill.Position().x, -std::cos(glm::radians(degrees)), 0.03F) << frame;
        ASSERT_THAT(mill.Forward(), IsNear(AngleAxis(degrees, kUp) * kForward)) << frame;
    }
}

TEST(AnimationContentTest, MistakesAreReportedWhereTheyStand) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"clip: {length: 1, tracks: {Arm: {twist: 1}}}", "twist"},
        {"clip: {length: 1, tracks: {Arm: {x: {0.5: 1, 0.2: 0}}}}", "later than the last"},
        {"clip: {length: 1, events: {1.5: Hit}}", "from 0 to 1"},
        {"clip: {length: 1}, transitions: [{to: Nowhere, exitTime: 1}]", "Nowhere"},
        {"clip: {length: 1}, transitions: [{to: Idle, when: [IsLost]}]", "IsLost"},
        {"clip: {length: 1}, behaviours: [{AnimationClip: {length: 1}}]", "state behaviour"},
        {"clip: {length: 1}, behaviours: [{AnimatorRandomBehaviour: {statesNames: [Idle, Nap]}}]", "Nap"},
    };
    support::TestWorld world;
    for (const auto& [state, problem] : cases) {
        const std::string yaml = fmt::format("parameters: [IsMove]\nstates: [{{name: Idle, {}}}]", state);
        EXPECT_THAT([&] { world.Asset<AnimatorController>(yaml); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("test:2:"), HasSubstr(problem))));
    }
}

}
}
