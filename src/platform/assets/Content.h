#pragma once

#include <filesystem>
#include <map>

#include "platform/assets/TypeRegistry.h"

namespace platform {

/// The content folder. Every file is read once, when it is first asked for; what is broken throws a ContentError.
class Content {
public:
    Content(std::filesystem::path folder, TypeRegistry types);
    ~Content();

    const TypeRegistry& Types() const { return _types; }

    /// The asset at `path`, which is relative to the content folder and has no extension.
    template <class T>
    const T& Load(std::string_view path) {
        return static_cast<const T&>(Load(AssetType::Of<T>(), Node::MakeScalar({}, std::string(path), true)));
    }

    /// The section `T::kSection` of config.yaml; the type's defaults where there is none.
    template <class T>
    const T& Settings() {
        return static_cast<const T&>(Settings(AssetType::Of<T>(), T::kSection));
    }

    /// The asset that `node` names by its path, or spells out in place.
    const Asset& Load(const AssetType& type, const Node& node);
    const Asset& Settings(const AssetType& type, std::string_view section);

    /// The YAML file that `path` names.
    const Node& Document(const Node& path);
    const Node& Config();
    std::optional<Color> PaletteColor(std::string_view name);

    /// The assets of one type that have loaded without a problem so far, oldest first.
    const std::vector<const Asset*>& LoadedAssets(const AssetType& type) { return _sound[&type]; }
    /// The paths of all files with this extension, sorted.
    std::vector<std::string> Paths(std::string_view extension) const;

private:
    struct Loaded {
        std::unique_ptr<Asset> asset;
        Node source;  // keeps its identity from being used again
        ContentError problems;
    };

    std::filesystem::path FindFile(const Node& path, std::string_view extension) const;
    void ReadFile(const AssetType& type, const Node& path, Asset& asset);

    std::filesystem::path _folder;
    TypeRegistry _types;
    std::map<std::string, Node, std::less<>> _documents;
    std::map<std::pair<const AssetType*, std::string>, Loaded> _files;
    std::map<std::pair<const AssetType*, const void*>, Loaded> _inPlace;
    std::map<const AssetType*, std::vector<const Asset*>> _sound;
    std::map<const AssetType*, const Asset*> _settings;
    std::optional<std::map<std::string, Color, std::less<>>> _palette;
};

/// An asset field: a path, the asset written in place, or `~` for none.
template <class T>
void Read(const Node& node, const T*& asset, const Reading& reading) {
    asset = node.IsNull() ? nullptr : static_cast<const T*>(&reading.content.Load(AssetType::Of<T>(), node));
}

}
