#pragma once

#include <exception>
#include <optional>

#include "platform/core/Ref.h"

namespace platform {

/// Cancels the waits that were given it, once the thing that it was taken from is gone. The default one never does.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(const Referable& source) : _source(source.GetLifetime()) {}

    bool IsCancelled() const { return _source && !_source->IsAlive(); }

private:
    std::optional<Lifetime> _source;
};

/// A source of tokens that can be cancelled at will.
class CancellationSource final : public Referable {
public:
    CancellationToken Token() const { return CancellationToken(*this); }
    void Cancel() { Expire(); }
};

/// Thrown into a coroutine that awaits a cancelled task, so that it ends as cancelled too. Never logged.
class TaskCancelled final : public std::exception {
public:
    const char* what() const noexcept override { return "the task was cancelled"; }
};

}
