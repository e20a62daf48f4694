/*
 * Serves configuration values from a file on disk in stages: Fetch merges the file over the
 * defaults into _fetched, and ActivateFetched copies that to _active, which the getters read. Both
 * tasks wait a frame before they touch any state.
 */
#include "platform/outside/LocalRemoteConfig.h"

#include <fstream>
#include <sstream>

#include "platform/assets/Content.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace platform {

Task LocalRemoteConfig::Fetch(std::chrono::seconds cacheAge) {
    co_await NextFrame();
    const auto now = std::chrono::system_clock::now();
    const bool isCached = _lastFetch.status == FetchStatus::Success && now - _lastFetch.time < cacheAge;
    // With a cacheAge of 0, a clock set back makes the age negative and so less than 0; the second
    // test still lets the fetch go ahead.
    if (isCached && cacheAge.count() > 0) co_return;  // the wall clock may have been set back
    try {
        _fetched = Defaults().OverriddenBy(ReadFile(), {GetWorld().GetContent()});
        _lastFetch = {FetchStatus::Success, now};
    } catch (const ContentError& error) {
        LogWarning("{}", error.what());
        // Only the status changes: the time and _fetched stay those of the last success, which can
        // still be activated.
        _lastFetch.status = FetchStatus::Failure;
    }
}

Task LocalRemoteConfig::ActivateFetched() {
    co_await NextFrame();
    _active = _fetched;
}

const RemoteDefaults& LocalRemoteConfig::Defaults() const { return GetWorld().GetContent().Settings<RemoteDefaults>(); }

Node LocalRemoteConfig::ReadFile() const {
    std::error_code ignored;
    if (!exists(_file, ignored)) return {};
    const std::ifstream stream(_file);
    if (!stream || !is_regular_file(_file, ignored)) {
        throw ContentError({std::make_shared<const std::string>(_file.string())}, "cannot be read");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return Node::Parse(text.str(), _file.string());
}

}
