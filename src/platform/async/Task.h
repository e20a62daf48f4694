#pragma once

#include <coroutine>
#include <memory>

#include "platform/async/Job.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneLoader.h"

namespace platform {

class Task;
class Tween;

/// What a coroutine holds while it waits; the job knows what for.
class Suspension {
public:
    /// `onResume` throws if what was awaited has failed.
    explicit Suspension(bool over, std::function<void()> onResume = {}) : _over(over), _onResume(std::move(onResume)) {}

    bool await_ready() const { return _over; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {
        if (_onResume) _onResume();
    }

private:
    bool _over;
    std::function<void()> _onResume;
};

/// The compiler's side of a routine or task. Its `await_transform`s are the list of what can be awaited.
class Promise {
public:
    Promise(WorldMember& owner, bool boundToActivity);

    Suspension initial_suspend() const { return Suspension(_job->Status() == TaskStatus::Running); }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const { _job->Return(); }
    void unhandled_exception() const { _job->Fail(std::current_exception()); }

    Suspension await_transform(const Seconds& wait) const;
    Suspension await_transform(Until& wait) const;
    Suspension await_transform(const Task& task) const;
    Suspension await_transform(const Tween& tween) const;
    Suspension await_transform(const SceneLoader::Change& change) const;

protected:
    std::shared_ptr<Job> _job;
};

/// A coroutine that starts when it is called, runs on while its owner's object is inactive, and never resumes once
/// the owner is destroyed. The owner is `this`, or the first parameter of a free function. An error goes to whoever
/// awaits it, or else to the log. Dropping the Task does not stop it.
///
/// Take the other parameters by value or as Refs, and never make a capturing lambda a coroutine.
class Task {
public:
    struct promise_type;

    Task() = default;

    /// A task that failed before it began, for a call that has no world to run in: whoever awaits it gets `failure`,
    /// and with no world to log it, nobody else does.
    static Task Failed(std::exception_ptr failure);

    TaskStatus Status() const {
        if (_job) return _job->Status();
        return _failure ? TaskStatus::Failed : TaskStatus::Done;
    }
    bool IsRunning() const { return Status() == TaskStatus::Running; }
    void Cancel() const {
        if (_job) _job->Cancel();
    }

protected:
    explicit Task(std::shared_ptr<Job> job) : _job(std::move(job)) {}

private:
    friend class Promise;
    std::shared_ptr<Job> _job;
    std::exception_ptr _failure;  // of a task that never began
};

struct Task::promise_type : Promise {
    explicit promise_type(auto& owner, auto&...) : Promise(owner, false) {}

    Task get_return_object() {
        _job->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
        return Task(_job);
    }
};

/// A task of a component that also ends when its object is deactivated, and does not start on an inactive one.
class Routine : public Task {
public:
    struct promise_type;

    Routine() = default;

private:
    explicit Routine(std::shared_ptr<Job> job) : Task(std::move(job)) {}
};

struct Routine::promise_type : Promise {
    explicit promise_type(auto& owner, auto&...) : Promise(static_cast<Component&>(owner), true) {}

    Routine get_return_object() {
        _job->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
        return Routine(_job);
    }
};

/// Calls once after `seconds` of game time, and on a later frame even for 0: how services answer.
Task CallAfter(WorldMember& owner, float seconds, std::function<void()> call);
/// Calls after `firstDelay` and then every `interval` seconds of game time, until cancelled.
Task CallRepeatedly(WorldMember& owner, float firstDelay, float interval, std::function<void()> call);

}
