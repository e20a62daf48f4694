/*
 * Connects coroutines to their jobs. Creating a promise makes a Job and hands it to the world's
 * scheduler, and each await_transform registers a wait with that job and returns a Suspension. The
 * Suspension tells whether to go on at once and, on resuming, rethrows what the awaited thing
 * failed with.
 */
#include "platform/async/Task.h"

#include "platform/async/Scheduler.h"
#include "platform/async/Tween.h"
#include "platform/scene/World.h"

namespace platform {

Promise::Promise(WorldMember& owner, bool boundToActivity) : _job(std::make_shared<Job>(owner, boundToActivity)) {
    owner.GetWorld().Get<Scheduler>().Add(_job);
}

Task Task::Failed(std::exception_ptr failure) {
    Task task;
    task._failure = std::move(failure);
    return task;
}

Suspension Promise::await_transform(const Seconds& wait) const {
    _job->WaitFor(wait);
    return Suspension(false);
}

Suspension Promise::await_transform(Until& wait) const { return Suspension(!_job->WaitFor(wait)); }

Suspension Promise::await_transform(const Task& task) const {
    // No job means that the task is over already: it either failed before it began or has nothing
    // to report.
    if (!task._job) {
        return Suspension(true, [failure = task._failure] {
            if (failure) std::rethrow_exception(failure);
        });
    }
    // An ended task does not raise OnEnded again, so subscribing to it would wait forever. The
    // captured job stays alive until its result is read.
    if (task.IsRunning()) _job->WaitFor(task._job->OnEnded);
    return Suspension(!task.IsRunning(), [awaited = task._job] { awaited->ThrowUnlessDone(); });
}

Suspension Promise::await_transform(const Tween& tween) const {
    // A killed tween ends the wait just as a completed one does.
    return Suspension(!_job->WaitFor(Until([tween] { return !tween.IsPlaying(); })));
}

Suspension Promise::await_transform(const SceneLoader::Change& change) const {
    if (!change->done) _job->WaitFor(change->OnDone);
    return Suspension(change->done, [change] {
        if (change->failure) std::rethrow_exception(change->failure);
    });
}

Task CallAfter(WorldMember&, float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

Task CallRepeatedly(WorldMember& owner, float firstDelay, float interval, std::function<void()> call) {
    const Clock& clock = owner.GetWorld().Time();
    // The next time is counted from the planned one, so lateness does not add up: with an interval
    // of 1, a call due at 1 but made at 1.25 is followed by a wait of 0.75. After a long stall the
    // waits are negative, and it catches up by one call a frame.
    for (double next = clock.Now() + firstDelay;; next += interval) {
        co_await Seconds(static_cast<float>(next - clock.Now()));
        call();
    }
}

}
