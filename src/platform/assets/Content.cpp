/*
 * Loads assets from files or from fields written in place, and shares one instance of each. Load
 * creates an asset on first request and has it filled by ReadFile or the type's reader, which may
 * call Load again for what the asset refers to. Problems found in reading stay with the asset and
 * are thrown at later requests too. Documents, settings and the palette are read at first use and
 * kept.
 */
#include "platform/assets/Content.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/assets/BuiltContent.h"

namespace platform {

Content::Content(std::filesystem::path folder, TypeRegistry types)
    : _folder(std::move(folder)), _types(std::move(types)) {}

Content::~Content() = default;

const Asset& Content::Load(const AssetType& type, const Node& node) {
    // Nested loads add entries while `loaded` is in use, so both tables must keep references valid
    // as they grow.
    Loaded& loaded = node.IsScalar() ? _files[{&type, node.Text()}] : _inPlace[{&type, node.Identity()}];
    if (!loaded.asset) {
        if (node.IsScalar()) FindFile(node, type.extension);  // every place that names a missing file is told
        // Known before it is read, so that assets may refer to each other in a circle.
        loaded.asset = type.create();
        loaded.source = node;
        // In a circle, the inner Load returns this asset before it is read to its end, so a reader
        // may keep the reference but not rely on the fields behind it.
        loaded.problems.Collect([&] {
            if (node.IsScalar()) return ReadFile(type, node, *loaded.asset);
            if (type.read == nullptr) node.FailExpecting("the path of a " + type.name);
            type.read(*loaded.asset, node, {*this});
        });
        // An asset with problems keeps its place in the table, but is not listed here.
        if (loaded.problems.Problems().empty()) _sound[&type].push_back(loaded.asset.get());
    }
    loaded.problems.ThrowIfAny();
    return *loaded.asset;
}

void Content::ReadFile(const AssetType& type, const Node& path, Asset& asset) {
    // Set before anything is read, as steps during loading may need Name(): AnimatorController
    // hashes it into the full paths of its states.
    asset._path = path.Text();
    if (type.loadFile == nullptr) {
        const Node& document = Document(path);
        const Node* declared = document.Find("type");
        if (declared == nullptr || declared->Text() != type.name) path.FailExpecting("a file of type " + type.name);
        return type.read(asset, document.Without("type"), {*this});
    }
    try {
        type.loadFile(asset, FindFile(path, type.extension), *this);
    } catch (const std::runtime_error& error) {
        // The loader's error carries just a message, so it is tied to the file here.
        const Place file{std::make_shared<const std::string>(path.Text() + std::string(type.extension))};
        throw ContentError(file, error.what());
    }
}

const Asset& Content::Settings(const AssetType& type, std::string_view section) {
    // Kept by type alone: once a type's settings are loaded, `section` is no longer looked at.
    const Asset*& settings = _settings[&type];
    if (settings == nullptr) {
        const Node* written = Config().Find(section);
        // Load would take a scalar for the path of a file.
        if (written != nullptr && written->IsScalar()) written->FailExpecting("a section of settings");
        // A section left out is read as an empty map, placed at the config so that problems have
        // somewhere to point.
        settings = &Load(type, written != nullptr ? *written : Node::MakeMap(Config().Where(), {}));
    }
    return *settings;
}

const Node& Content::Document(const Node& path) {
    if (const auto known = _documents.find(path.Text()); known != _documents.end()) return known->second;
    const std::ifstream file(FindFile(path, ".yaml"));
    if (!file) path.Fail(fmt::format("cannot read {}.yaml", path.Text()));
    std::ostringstream text;
    text << file.rdbuf();
    return _documents.emplace(path.Text(), Node::Parse(text.str(), path.Text() + ".yaml")).first->second;
}

const Node& Content::Config() { return Document(Node::MakeScalar({}, "config", true)); }

std::optional<Color> Content::PaletteColor(std::string_view name) {
    if (!_palette) {
        // The map exists before it is filled, so problems are thrown by the first call only; later
        // calls look among the colours that could be read.
        _palette.emplace();
        ContentError problems;
        if (const Node* colors = Config().Find("palette")) {
            for (const Node::Entry& entry : colors->Entries()) {
                problems.Collect([&] { _palette->emplace(entry.key.Text(), ReadAs<Color>(entry.value, {*this})); });
            }
        }
        problems.ThrowIfAny();
    }
    const auto found = _palette->find(name);
    return found != _palette->end() ? std::optional(found->second) : std::nullopt;
}

std::vector<std::string> Content::Paths(std::string_view extension) const {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        // `models/tree.yaml` becomes `models/tree`, the form in which Load takes a path. Files in
        // the built folder are not listed.
        paths.push_back(entry.path().lexically_relative(_folder).replace_extension().generic_string());
    }
    // Directory iteration comes in no specified order.
    std::ranges::sort(paths);
    return paths;
}

std::filesystem::path Content::FindFile(const Node& path, std::string_view extension) const {
    // `a/../b` and `./b` fail because they differ from their normal form; `../b` is already
    // normal, hence the test of the first part.
    const std::filesystem::path relative = path.Text() + std::string(extension);
    // One spelling for each file, or a file could be loaded as two different assets.
    if (relative.is_absolute() || relative.string() != relative.lexically_normal().string() ||
        *relative.begin() == "..") {
        path.FailExpecting("a plain path inside the content folder");
    }
    std::error_code ignored;
    // The content folder comes first, so a file there hides a built one of the same name. With the
    // error code, a path that cannot be examined counts as missing instead of throwing.
    if (is_regular_file(_folder / relative, ignored)) return _folder / relative;
    if (is_regular_file(BuiltContent() / relative, ignored)) return BuiltContent() / relative;
    path.Fail(fmt::format("there is no file {} in {}", relative.string(), _folder.string()));
}

}
