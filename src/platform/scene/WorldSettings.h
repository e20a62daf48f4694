#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/Schema.h"
#include "platform/scene/Layer.h"

namespace platform {

/// The names that scenes may use.
struct WorldSettings : Asset {
    static constexpr std::string_view kSection = "world";
    static void Describe(Schema<WorldSettings>& schema);

    std::optional<Layer> FindLayer(std::string_view name) const;
    /// The build index of a scene.
    std::optional<int> FindScene(std::string_view name) const;

    std::vector<std::string> scenes;  // by build index; each is scenes/NAME.yaml
    std::vector<std::string> layers{"Default"};
    std::vector<std::string> tags;
};

}
