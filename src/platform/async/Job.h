#pragma once

#include <coroutine>
#include <exception>

#include "platform/async/Waits.h"
#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"

namespace platform {

enum class TaskStatus { Running, Done, Cancelled, Failed };

/// The life of one routine or task: whose it is, what it waits for, and how it ended.
class Job final : public Referable {
public:
    /// With `boundToActivity`, it also ends when the owner's object is deactivated.
    Job(WorldMember& owner, bool boundToActivity);

    Event<> OnEnded;

    TaskStatus Status() const { return _status; }
    void Cancel();
    /// For whoever awaited it: throws what it failed with, which is then theirs to report.
    void ThrowUnlessDone();

    // From the coroutine.
    void Begin(std::coroutine_handle<> coroutine) { _coroutine = coroutine; }
    void WaitFor(const Seconds& wait);
    /// False if the condition holds already.
    bool WaitFor(const Until& wait);
    void WaitFor(Event<>& signal);
    void Return() { Conclude(TaskStatus::Done); }
    void Fail(std::exception_ptr failure);

    // From the scheduler.
    /// Resumes the coroutine if its wait is over.
    void Poll();
    /// Frees the coroutine of a job that has ended, and logs a failure that nobody took over.
    void Retire();

private:
    bool HasLostItsOwner() const;
    bool IsWaitOver() const;
    void Resume();
    void Conclude(TaskStatus status);

    World& _world;
    Lifetime _owner;
    Ref<SceneObject> _object;
    std::optional<uint32_t> _deactivations;  // of the object, when the routine began
    std::coroutine_handle<> _coroutine;
    TaskStatus _status = TaskStatus::Running;
    std::exception_ptr _failure;
    bool _failureTakenOver = false;

    uint64_t _waitingSinceFrame = 0;
    double _wakeTime = 0;
    std::function<bool()> _condition;
    CancellationToken _token;
};

}
