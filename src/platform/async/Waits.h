#pragma once

#include <functional>

#include "platform/async/Cancellation.h"

namespace platform {

/// `co_await Seconds(2)` waits that much game time, and at least until the next frame.
class Seconds {
public:
    explicit Seconds(float seconds, CancellationToken token = {}) : _seconds(seconds), _token(token) {}

private:
    friend class Job;

    float _seconds;
    CancellationToken _token;
};

class NextFrame : public Seconds {
public:
    NextFrame() : Seconds(0) {}
};

/// Waits until a condition holds, asking at once and then once a frame.
/// It must be named, `auto wait = Until(...); co_await wait;`: g++ 12 miscompiles a lambda inside a `co_await`.
class Until {
public:
    explicit Until(std::function<bool()> condition, CancellationToken token = {})
        : _condition(std::move(condition)), _token(token) {}

private:
    friend class Job;

    std::function<bool()> _condition;
    CancellationToken _token;
};

}
