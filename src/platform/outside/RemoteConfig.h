#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "platform/async/Task.h"

namespace platform {

enum class FetchStatus { NoFetchYet, Success, Failure };
inline EnumNames NamesOf(FetchStatus) { return {"NoFetchYet", "Success", "Failure"}; }

struct FetchInfo {
    FetchStatus status = FetchStatus::NoFetchYet;
    std::chrono::system_clock::time_point time;  // of the last fetch that succeeded
};

/// The remote configuration service. Its tasks end on a later frame. What is fetched is read only once it has been
/// activated; until then, and for a key that it lacks, the defaults of config.yaml are.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// Fetches anew unless the last success is younger than `cacheAge`. `LastFetch` tells how it went.
    virtual Task Fetch(std::chrono::seconds cacheAge) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual Task ActivateFetched() = 0;

    /// 0 for an unknown key.
    virtual std::int64_t GetInteger(std::string_view key) const = 0;
    /// False for an unknown key.
    virtual bool GetBoolean(std::string_view key) const = 0;
};

}
