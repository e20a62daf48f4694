#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "platform/assets/Asset.h"
#include "platform/assets/Read.h"

namespace platform {

using RemoteValue = std::variant<std::int64_t, bool>;
using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

/// The keys of the remote configuration, each with the default that also gives its type.
struct RemoteDefaults : Asset {
    static constexpr std::string_view kSection = "remoteConfig";

    /// These defaults with the values of `document` laid over them. Keys that the game does not know are passed over;
    /// a value of the wrong type throws a ContentError.
    RemoteValues OverriddenBy(const Node& document, const Reading& reading) const;

    RemoteValues values;
};

void Read(const Node& node, RemoteDefaults& defaults, const Reading& reading);

}
