#pragma once

#include <string>

#include "platform/assets/Asset.h"
#include "platform/assets/Schema.h"

namespace platform {

/// The keys by which the outside services know this game. They are never logged, not even in a content error.
struct ServiceKeys : Asset {
    static constexpr std::string_view kSection = "serviceKeys";
    static void Describe(Schema<ServiceKeys>& schema);

    std::string analytics;
    std::string attribution;
};

}
