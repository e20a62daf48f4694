/*
 * Drives one coroutine from wait to wait: the promise records here what is awaited, Poll checks it
 * once a frame, and Resume continues the coroutine. An awaited event calls Resume directly. The
 * status leaves Running at most once. Ending does not free the coroutine, since its own code may
 * still be on the stack; Retire does that later.
 */
#include "platform/async/Job.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

constexpr double kRoundingSlack = 1e-5;  // sixty frames of 1/60 s are one second

SceneObject* ObjectOf(WorldMember& owner) {
    if (auto* component = dynamic_cast<Component*>(&owner)) return &component->Object();
    return dynamic_cast<SceneObject*>(&owner);
}

}

Job::Job(WorldMember& owner, bool boundToActivity)
    : _world(owner.GetWorld()), _owner(owner.GetLifetime()), _object(ObjectOf(owner)) {
    if (!boundToActivity) return;
    _deactivations = _object->Deactivations();
    // The promise sees this status at its initial suspend, so the body never begins.
    if (!_object->IsActive()) _status = TaskStatus::Cancelled;
}

void Job::Cancel() { Conclude(TaskStatus::Cancelled); }

void Job::ThrowUnlessDone() {
    if (_status == TaskStatus::Done) return;
    if (_status != TaskStatus::Failed) throw TaskCancelled();
    _failureTakenOver = true;
    std::rethrow_exception(_failure);
}

void Job::WaitFor(const Seconds& wait) {
    const Clock& clock = _world.Time();
    _waitingSinceFrame = clock.Frame();
    _wakeTime = clock.Now() + wait._seconds - kRoundingSlack;
    // A condition left from an earlier wait would be asked in place of the wake time.
    _condition = nullptr;
    _token = wait._token;
}

bool Job::WaitFor(const Until& wait) {
    WaitFor(Seconds(0, wait._token));
    _condition = wait._condition;
    // With a cancelled token the coroutine must still suspend, so that the next Poll can end it.
    return _token.IsCancelled() || !_condition();
}

void Job::WaitFor(Event<>& signal) {
    // Time never ends this wait, only the signal does; Poll still notices a lost owner.
    WaitFor(Seconds(kInfinity));
    signal.Subscribe(*this, &Job::Resume);
}

void Job::Fail(std::exception_ptr failure) {
    try {
        // Rethrowing is the way to learn the type: a TaskCancelled that escapes the body ends this
        // job as cancelled, not failed.
        std::rethrow_exception(failure);
    } catch (const TaskCancelled&) {
        Cancel();
    } catch (...) {
        _failure = std::move(failure);
        Conclude(TaskStatus::Failed);
    }
}

void Job::Poll() {
    if (_status != TaskStatus::Running) return;
    if (HasLostItsOwner() || _token.IsCancelled()) return Cancel();
    try {
        if (IsWaitOver()) Resume();
    } catch (...) {
        Fail(std::current_exception());
    }
}

void Job::Retire() {
    _condition = nullptr;
    if (_coroutine) std::exchange(_coroutine, nullptr).destroy();
    if (_status != TaskStatus::Failed || _failureTakenOver) return;
    try {
        ThrowUnlessDone();
    } catch (const std::exception& error) {
        LogError("{}: {}", _object ? _object->Path() : "a task failed", error.what());
    }
}

bool Job::HasLostItsOwner() const {
    // Comparing counts also catches an object that was switched off and on again between two
    // polls.
    return !_owner.IsAlive() || (_deactivations && *_deactivations != _object->Deactivations());
}

bool Job::IsWaitOver() const {
    const Clock& clock = _world.Time();
    // Without this, a wait of 0 could end in the frame in which it began.
    if (clock.Frame() == _waitingSinceFrame) return false;
    return _condition ? _condition() : clock.Now() >= _wakeTime;
}

void Job::Resume() {
    // A signal can arrive after the owner is gone and before Poll has noticed.
    if (HasLostItsOwner()) Cancel();
    if (_status == TaskStatus::Running) _coroutine.resume();
}

void Job::Conclude(TaskStatus status) {
    // The first ending wins: a coroutine that cancels its own job and then returns stays
    // cancelled, and OnEnded is not raised twice.
    if (_status != TaskStatus::Running) return;
    _status = status;
    OnEnded.Raise();
}

}
