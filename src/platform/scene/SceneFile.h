#pragma once

#include "platform/scene/Recipe.h"

namespace platform {

/// A scene as it is written, in scenes/NAME.yaml.
struct SceneFile final : Asset {
    static constexpr std::string_view kExtension = ".yaml";
    static constexpr std::string_view kFolder = "scenes/";
    void LoadFile(const std::filesystem::path& file, Content& content);

    bool persistent = false;
    std::vector<ObjectRecipe> objects;
};

}
