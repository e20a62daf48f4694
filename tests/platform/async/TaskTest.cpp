/*
 * Exercises coroutines that run on a component inside a simulated world, and the ways they can
 * end: by finishing, failing, being cancelled, or losing the object they belong to. Worker
 * supplies small coroutines that leave marks in its trace or in a shared string; the tests step
 * frames and then compare those marks and the task's status with what should have happened. Sixty
 * steps make one second, so exact counts of marks also show on which frame something woke.
 */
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

    // The pointer is taken by value, so the coroutine's frame holds its own share until the frame
    // is freed, which a test can read from use_count.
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
        // When the other task fails or is cancelled, control does not come back to the next line,
        // so a missing mark shows that the awaiter ended too.
        co_await other;
        trace += "after";
    }

    // The flag is passed by pointer because the condition is read again on later frames; the
    // variable must outlive the wait.
    Task WaitFor(const bool* flag, CancellationToken token) {
        auto wait = Until([flag] { return *flag; }, token);
        co_await wait;
    }

    /// Does `deed` on its second frame, and notes how far it comes.
    Task Meddle(std::shared_ptr<std::string> notes, std::function<void()> deed) {
        co_await NextFrame();
        // A deed that ends this coroutine takes effect at the next co_await, so 'a' is still
        // written. It goes to the shared string because the deed may have destroyed this Worker
        // and its trace.
        deed();
        *notes += 'a';
        co_await NextFrame();
        *notes += 'b';
    }

    Routine MeddleAsRoutine(std::shared_ptr<std::string> notes, std::function<void()> deed) {
        co_await NextFrame();
        deed();
        *notes += 'a';
        co_await NextFrame();
        *notes += 'b';
    }

    Task AwaitThen(Task other, std::function<void()> deed) {
        co_await other;
        deed();
        trace += "after";
    }

    Task GrowThenNote() {
        co_await TweenScale(Object(), 2, 0.5F);
        trace += "grown";
    }
};

struct Tasks : testing::Test {
    Worker& AddWorker(const std::string& name) { return world->CreateObject(name).AddComponent<Worker>(); }

    TestWorld world;
    Worker& worker = AddWorker("Bench");
};

TEST_F(Tasks, ARoutineEndsWithItsObjectsActivityAndATaskOnlyWithItsOwner) {
    const auto ticks = std::make_shared<int>(0);
    const Routine routine = worker.TickAsRoutine();
    worker.TickAsTask(ticks);
    // The first mark is made at 0 s and the second on the 60th step, so 59 steps must still show
    // one.
    world.Step(59);
    EXPECT_EQ(worker.trace, "r");
    world.Step();
    EXPECT_EQ(worker.trace, "rr");

    worker.Object().SetActive(false);
    // Started on an inactive object, a routine does not get as far as its first mark, and
    // switching the object on again revives neither this one nor the earlier one.
    worker.TickAsRoutine();
    world.Run(1);
    worker.Object().SetActive(true);
    world.Run(1);
    EXPECT_EQ(worker.trace, "rr");
    EXPECT_EQ(routine.Status(), TaskStatus::Cancelled);
    // The task counted at 0, 1, 2 and 3 s, straight through the second in which its object was
    // inactive.
    EXPECT_EQ(*ticks, 4);

    worker.Object().Destroy();
    world.Run(2);
    EXPECT_EQ(*ticks, 4);
    EXPECT_EQ(ticks.use_count(), 1) << "the coroutine was not freed";
}

TEST_F(Tasks, ACoroutineMayDestroyOrSwitchOffWhatItRunsOnMidway) {
    struct Case {
        const char* deed;
        bool isRoutine;
        const char* trace;
        bool awaiterWakes;
    };
    // In the trace "a" means the coroutine ended at the co_await after its deed and "ab" that it
    // ran to its end. Switching the object off stops a routine but not a task, hence the two rows
    // for that deed.
    const Case cases[] = {
        {"destroys its object", false, "a", false},    {"destroys its component", false, "a", false},
        {"switches its object off", true, "a", false}, {"switches its object off", false, "ab", true},
        {"destroys its awaiter", false, "ab", false},  {"destroys a parent and spawns a child", true, "a", false},
    };
    for (const auto& [deed, isRoutine, trace, awaiterWakes] : cases) {
        SCOPED_TRACE(fmt::format("{} as a {}", deed, isRoutine ? "routine" : "task"));
        SceneObject& holder = world->CreateObject("Holder");
        Worker& meddler = AddWorker("Meddler");
        meddler.Object().SetParent(&holder);
        Worker& awaiter = AddWorker("Awaiter");
        const auto notes = std::make_shared<std::string>();
        const std::map<std::string_view, std::function<void()>> deeds = {
            {"destroys its object", [&] { meddler.Object().Destroy(); }},
            {"destroys its component", [&] { meddler.Destroy(); }},
            {"switches its object off", [&] { meddler.Object().SetActive(false); }},
            {"destroys its awaiter", [&] { awaiter.Object().Destroy(); }},
            {"destroys a parent and spawns a child",
             [&] {
                 holder.Destroy();
                 // The child's coroutine writes to the same notes, so a child that outlived its
                 // destroyed parent would spoil the expected "a".
                 world->CreateObject("Child", &meddler.Object()).AddComponent<Worker>().Meddle(notes, [] {});
                 holder.SetActive(false);
             }},
        };
        // Some deeds have already destroyed these objects. A Ref then reads as empty, which keeps
        // the cleanup below from touching them a second time.
        const Ref<SceneObject> holding = holder;
        const Ref<Worker> waiting = awaiter;
        const Task meddling =
            isRoutine ? meddler.MeddleAsRoutine(notes, deeds.at(deed)) : meddler.Meddle(notes, deeds.at(deed));
        bool awaiterWoke = false;
        awaiter.AwaitThen(meddling, [&] { awaiterWoke = true; });
        world.Step(4);
        EXPECT_EQ(*notes, trace);
        EXPECT_NE(meddling.Status(), TaskStatus::Running);
        EXPECT_EQ(awaiterWoke, awaiterWakes);
        if (holding) holding->Destroy();
        if (waiting) waiting->Object().Destroy();
        world.Step();
    }
    // What remains is Bench; a leftover holder, meddler, awaiter or child would raise the count.
    EXPECT_EQ(world->ObjectCount(), 1U);
}

TEST_F(Tasks, ThoseWokenByOneEndMayCancelEachOtherAndStartMore) {
    const auto notes = std::make_shared<std::string>();
    const Task first = worker.Meddle(notes, [] {});
    const Task later = worker.Meddle(notes, [] {});
    Worker& second = AddWorker("Second");
    // Declared before the lambda that captures it and filled in further down, once the second
    // waiter exists. The deed runs frames later, when the handle is set.
    Task cancelled;
    int starts = 0;
    const Task waking = worker.AwaitThen(first, [&] {
        cancelled.Cancel();
        second.Object().Destroy();
        // A hundred new waits begin while the wakes from the first task's end are still being
        // dealt with, so that work must tolerate both removals and additions.
        for (; starts < 100; ++starts) worker.AwaitThen(later, [] {});
    });
    bool secondWoke = false;
    cancelled = second.AwaitThen(first, [&] { secondWoke = true; });
    world.Step(4);
    EXPECT_EQ(waking.Status(), TaskStatus::Done);
    EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
    EXPECT_FALSE(secondWoke);
    EXPECT_EQ(*notes, "aabb");
    std::string afters;
    for (int count = 0; count <= starts; ++count) afters += "after";
    EXPECT_EQ(worker.trace, afters) << "the first one's, and those of all it started";
}

TEST_F(Tasks, AnErrorReachesTheAwaiterAndIsLoggedOnce) {
    const ExpectedErrors errors;
    const Task outer = worker.Await(worker.FailLater());
    world.Step(2);
    EXPECT_EQ(outer.Status(), TaskStatus::Failed);
    EXPECT_EQ(worker.trace, "");
    // Both the inner and the outer task fail with this error, yet a single message is expected,
    // led by the name of the object.
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("Bench: out of glue")));
}

TEST_F(Tasks, ATaskThatFailedBeforeItBeganFailsItsAwaiter) {
    const ExpectedErrors errors;
    // This task has no coroutine behind it: it is failed from the start, and awaiting it must
    // still raise the stored exception in the awaiter.
    const Task never = Task::Failed(std::make_exception_ptr(std::invalid_argument("missing argument: bench")));
    EXPECT_EQ(never.Status(), TaskStatus::Failed);
    const Task outer = worker.Await(never);
    world.Step(1);
    EXPECT_EQ(outer.Status(), TaskStatus::Failed);
    EXPECT_EQ(worker.trace, "");
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("missing argument: bench")));
}

TEST_F(Tasks, AWaitEndsWithItsConditionOrSilentlyWithItsToken) {
    bool ready = false;
    CancellationSource source;
    const Task cancelled = worker.Await(worker.WaitFor(&ready, source.Token()));
    const Task kept = worker.Await(worker.WaitFor(&ready, {}));
    world.Step(3);
    // The token is cancelled and the condition comes true between the same two frames, so for the
    // first wait both ends are due at once and the token must win.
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
    // Calls fall at 0, 0.11, 0.22 s and so on, so the 100th is at 99 * 0.11 = 10.89 s. Counting
    // each interval from the frame of the last call would stretch 6.6 frames to 7 and give about
    // 94.
    EXPECT_EQ(calls, 100);
    world->Time().TimeScale = 0;
    world.Run(1);
    EXPECT_EQ(calls, 100);
    world->Time().TimeScale = 1;
    world.Run(1);
    // The 101st call, at 11 s of game time, destroys the owner; without that, this last second
    // would have brought nine calls.
    EXPECT_EQ(calls, 101);
}

}
}
