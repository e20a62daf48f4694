/*
 * Declares the file-backed configuration service and its typed lookup, which reads the activated
 * values or, before any activation, the defaults.
 */
#pragma once

#include <filesystem>
#include <optional>

#include "platform/outside/RemoteConfig.h"
#include "platform/outside/RemoteDefaults.h"

namespace platform {

/// Fetches from a YAML file. No file is a fetch of the defaults; a bad one is a failed fetch.
class LocalRemoteConfig final : public RemoteConfig, public WorldMember {
public:
    LocalRemoteConfig(World& world, std::filesystem::path file) : WorldMember(world), _file(std::move(file)) {}

    Task Fetch(std::chrono::seconds cacheAge) override;
    FetchInfo LastFetch() const override { return _lastFetch; }
    Task ActivateFetched() override;
    std::int64_t GetInteger(std::string_view key) const override { return Get<std::int64_t>(key); }
    bool GetBoolean(std::string_view key) const override { return Get<bool>(key); }

private:
    template <class T>
    T Get(std::string_view key) const {
        const RemoteValues& values = _active ? *_active : Defaults().values;
        const auto found = values.find(key);
        // A key of the other type counts as unknown: GetInteger on a boolean gives 0, since
        // std::get would throw there.
        return found != values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : T{};
    }

    const RemoteDefaults& Defaults() const;
    Node ReadFile() const;

    std::filesystem::path _file;
    FetchInfo _lastFetch;
    // Empty until a fetch succeeds. Activating before that copies the emptiness to _active, so the
    // getters stay on the defaults.
    std::optional<RemoteValues> _fetched;
    std::optional<RemoteValues> _active;
};

}
