/*
 * Tests random state changes of an animator and the tasks that wait for its animations. The
 * fixture builds animators from YAML with one-second states, so seconds and normalized progress
 * are the same number. The tests then step the world and read either the current state or the
 * status of a waiting task. A small component awaits failed tasks, because a status alone does not
 * tell why a task failed.
 */
#include <functional>
#include <set>
#include <stdexcept>

#include "support/TestWorld.h"
#include "utilities/animators/AnimatorAsyncExtensions.h"

namespace utilities {
namespace {

using AnimatorAsyncExtensions::WaitAnimationComplete;

/// Awaits a wait, and keeps the message of a missing argument that ends it.
struct Awaiter final : Component {
    std::string missing;

    // An exception stored in the task is thrown again at co_await, which is where it can be
    // caught. Awaiter's own task then ends normally.
    Task Await(Task wait) {
        try {
            co_await wait;
        } catch (const std::invalid_argument& error) {
            missing = error.what();
        }
    }
};

class AnimatorUtilitiesTest : public testing::Test {
protected:
    /// An animator of one-second states whose first, Idle, leads on to one of `choices`.
    Animator& Build(std::string_view choices = "Idle") {
        const std::string yaml = fmt::format(R"(
            components:
              - Animator:
                  controller:
                    states:
                      - name: Idle
                        clip: {{length: 1}}
                        behaviours: [AnimatorRandomBehaviour: {{statesNames: [{}]}}]
                      - {{name: Wave, clip: {{length: 1}}}}
                      - {{name: Yawn, clip: {{length: 1}}}}
        )",
                                             choices);
        return world.Build(yaml).Require<Animator>();
    }

    support::TestWorld world;
};

TEST_F(AnimatorUtilitiesTest, EveryEntryRollsAgainAndTheStateItselfIsNotRestarted) {
    Animator& steady = Build();
    Animator& restless = Build("Idle, Wave, Yawn");
    std::set<int> seen;
    // Thirty entries make it very unlikely that a fair roll misses one of the three states. They
    // also add up to 60 frames, which is one second for the steady animator.
    for (int entry = 0; entry < 30; ++entry) {
        restless.CrossFade(StringToHash("Idle"), 0);
        world.Step(2);
        seen.insert(restless.GetCurrentStateInfo().shortNameHash);
    }
    EXPECT_EQ(seen.size(), 3);
    // One second into a one-second state is progress 1. Had choosing Idle from Idle restarted it,
    // the progress would be lower.
    EXPECT_NEAR(steady.GetCurrentStateInfo().normalizedTime, 1, 1e-3F);
}

TEST_F(AnimatorUtilitiesTest, WaitsForTheNamedStateToReachItsProgress) {
    Animator& animator = Build();
    const Task anyState = WaitAnimationComplete(animator, 0);
    // This wait begins while Idle is playing, so it has to last through another state before Wave
    // even starts.
    const Task halfWave = WaitAnimationComplete(animator, "Wave", 0.5F, 0);
    world.Run(0.9F);
    EXPECT_TRUE(anyState.IsRunning());
    world.Run(0.2F);
    EXPECT_EQ(anyState.Status(), TaskStatus::Done);

    animator.CrossFade(StringToHash("Wave"), 0.1F);
    // Half of Wave is reached 0.5 seconds after the cross-fade begins, between the readings at 0.4
    // and 0.6.
    world.Run(0.4F);
    EXPECT_TRUE(halfWave.IsRunning());
    world.Run(0.2F);
    EXPECT_EQ(halfWave.Status(), TaskStatus::Done);
}

TEST_F(AnimatorUtilitiesTest, AWaitEndsEarlyWithoutAWorkingAnimatorOrWhenCancelled) {
    // A Ref, since the animator is destroyed below and is still handed to a wait after that.
    const Ref<Animator> animator = Build();
    CancellationSource source;
    const Task withToken = WaitAnimationComplete(animator, source.Token(), 0);
    const Task plain = WaitAnimationComplete(animator, 0);
    source.Cancel();
    world.Step(2);
    EXPECT_EQ(withToken.Status(), TaskStatus::Cancelled);
    EXPECT_TRUE(plain.IsRunning());

    // A new wait on a disabled animator is done at once. No frame passes between here and Destroy,
    // so the older wait meets the destroyed animator first.
    animator->SetEnabled(false);
    EXPECT_EQ(WaitAnimationComplete(animator, 0).Status(), TaskStatus::Done);

    animator->Object().Destroy();
    world.Step(2);
    EXPECT_EQ(plain.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(WaitAnimationComplete(animator, 0).Status(), TaskStatus::Failed);
}

TEST_F(AnimatorUtilitiesTest, EveryWaitOnAMissingAnimatorFailsNamingTheAnimator) {
    const Ref<Animator> missing;
    CancellationSource source;
    const std::function<Task()> waits[] = {
        [&] { return WaitAnimationComplete(missing, 0); },
        [&] { return WaitAnimationComplete(missing, StringToHash("Wave"), 0.5F, 0); },
        [&] { return WaitAnimationComplete(missing, "Wave", 0.5F, 0); },
        [&] { return WaitAnimationComplete(missing, source.Token(), 0); },
        [&] { return WaitAnimationComplete(missing, StringToHash("Wave"), source.Token(), 0.5F, 0); },
        [&] { return WaitAnimationComplete(missing, "Wave", source.Token(), 0, 0.5F); },
    };
    auto& awaiter = world.Build("{}").AddComponent<Awaiter>();
    for (size_t overload = 0; overload < std::size(waits); ++overload) {
        SCOPED_TRACE(overload);
        // Without this, the message of the previous overload could satisfy the check for one that
        // gave none.
        awaiter.missing.clear();
        const Task wait = waits[overload]();
        EXPECT_EQ(wait.Status(), TaskStatus::Failed);
        const Task awaited = awaiter.Await(wait);
        world.Step();
        EXPECT_EQ(awaited.Status(), TaskStatus::Done);
        EXPECT_THAT(awaiter.missing, testing::HasSubstr("animator"));
    }
}

}
}
