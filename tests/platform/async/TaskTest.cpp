#include "support/TestWorld.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Worker : Component {
    std::string trace;

    Routine TickAsRoutine() {
        while (true) {
            trace += 'r';
            co_await Seconds(1);
        }
    }

    Task TickAsTask(std::shared_ptr<int> ticks) {
        while (true) {
            ++*ticks;
            co_await Seconds(1);
        }
    }

    Task FailLater() {
        co_await NextFrame();
        throw std::runtime_error("out of glue");
    }

    Task Await(Task other) {
        co_await other;
        trace += "after";
    }

    Task WaitFor(const bool* flag, CancellationToken token) {
        auto wait = Until([flag] { return *flag; }, token);
        co_await wait;
    }

    Task GrowThenNote() {
        co_await TweenScale(Object(), 2, 0.5F);
        trace += "grown";
    }
};

struct Tasks : testing::Test {
    TestWorld world;
    Worker& worker = world->CreateObject("Bench").AddComponent<Worker>();
};

TEST_F(Tasks, ARoutineEndsWithItsObjectsActivityAndATaskOnlyWithItsOwner) {
    const auto ticks = std::make_shared<int>(0);
    const Routine routine = worker.TickAsRoutine();
    worker.TickAsTask(ticks);
    world.Step(59);
    EXPECT_EQ(worker.trace, "r");
    world.Step();
    EXPECT_EQ(worker.trace, "rr");

    worker.Object().SetActive(false);
    worker.TickAsRoutine();
    world.Run(1);
    worker.Object().SetActive(true);
    world.Run(1);
    EXPECT_EQ(worker.trace, "rr");
    EXPECT_EQ(routine.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(*ticks, 4);

    worker.Object().Destroy();
    world.Run(2);
    EXPECT_EQ(*ticks, 4);
    EXPECT_EQ(ticks.use_count(), 1) << "the coroutine was not freed";
}

TEST_F(Tasks, AnErrorReachesTheAwaiterAndIsLoggedOnce) {
    const ExpectedErrors errors;
    const Task outer = worker.Await(worker.FailLater());
    world.Step(2);
    EXPECT_EQ(outer.Status(), TaskStatus::Failed);
    EXPECT_EQ(worker.trace, "");
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("Bench: out of glue")));
}

TEST_F(Tasks, AWaitEndsWithItsConditionOrSilentlyWithItsToken) {
    bool ready = false;
    CancellationSource source;
    const Task cancelled = worker.Await(worker.WaitFor(&ready, source.Token()));
    const Task kept = worker.Await(worker.WaitFor(&ready, {}));
    world.Step(3);
    source.Cancel();
    ready = true;
    world.Step();
    EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(kept.Status(), TaskStatus::Done);
    EXPECT_EQ(worker.trace, "after");
}

TEST_F(Tasks, ATweenCanBeAwaited) {
    worker.GrowThenNote();
    world.Run(0.4F);
    EXPECT_EQ(worker.trace, "");
    world.Run(0.2F);
    EXPECT_EQ(worker.trace, "grown");
}

TEST_F(Tasks, RepeatedCallsKeepTheirPaceStopInAPauseAndMayDestroyTheirOwner) {
    int calls = 0;
    CallRepeatedly(worker, 0, 0.11F, [&] {
        if (++calls == 101) worker.Destroy();
    });
    world.Run(10.9F);
    EXPECT_EQ(calls, 100);
    world->Time().TimeScale = 0;
    world.Run(1);
    EXPECT_EQ(calls, 100);
    world->Time().TimeScale = 1;
    world.Run(1);
    EXPECT_EQ(calls, 101);
}

}
}
