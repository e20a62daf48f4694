/*
 * Reads the world's lists of names and turns a name into its position, which serves as layer
 * number or build index.
 */
#include "platform/scene/WorldSettings.h"

#include <algorithm>

namespace platform {

void WorldSettings::Describe(Schema<WorldSettings>& schema) {
    schema.Field("scenes", &WorldSettings::scenes);
    schema.Field("layers", &WorldSettings::layers);
    schema.Field("tags", &WorldSettings::tags);
    schema.Check([](const WorldSettings& settings) {
        // FindLayer makes a Layer from any position, so a longer list would give numbers beyond
        // the last layer.
        return settings.layers.size() > Layer::kCount ? "there is room for 32 layers" : "";
    });
}

std::optional<Layer> WorldSettings::FindLayer(std::string_view name) const {
    // The first match wins if a name is listed twice.
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) return std::nullopt;
    return Layer{static_cast<int>(found - layers.begin())};
}

std::optional<int> WorldSettings::FindScene(std::string_view name) const {
    const auto found = std::ranges::find(scenes, name);
    if (found == scenes.end()) return std::nullopt;
    return static_cast<int>(found - scenes.begin());
}

}
