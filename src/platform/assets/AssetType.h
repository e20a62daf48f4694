#pragma once

#include <filesystem>

#include "platform/assets/Asset.h"
#include "platform/assets/Schema.h"

namespace platform {

/// How to make and read one type of asset, with the type itself erased.
struct AssetType {
    std::string name;
    std::unique_ptr<Asset> (*create)() = nullptr;
    /// Null for a type that cannot be written in YAML.
    void (*read)(Asset&, const Node&, const Reading&) = nullptr;
    /// Null for a type whose files are YAML.
    void (*loadFile)(Asset&, const std::filesystem::path&, Content&) = nullptr;
    std::string_view extension = ".yaml";

    template <std::derived_from<Asset> T>
    static const AssetType& Of() {
        static const AssetType type = Make<T>();
        return type;
    }

private:
    template <class T>
    static AssetType Make() {
        AssetType type{TypeName(typeid(T)), [] { return std::unique_ptr<Asset>(new T); }};
        if constexpr (requires(const Node& node, T& asset, const Reading& reading) { Read(node, asset, reading); }) {
            type.read = [](Asset& asset, const Node& node, const Reading& reading) {
                Read(node, static_cast<T&>(asset), reading);
            };
        }
        if constexpr (requires { T::kExtension; }) {
            type.extension = T::kExtension;
            type.loadFile = [](Asset& asset, const std::filesystem::path& file, Content& content) {
                static_cast<T&>(asset).LoadFile(file, content);
            };
        }
        return type;
    }
};

}
