/*
 * Checks content by loading and building it in a world of its own, and gathers the problems. The
 * config comes first, then each YAML document, then assets in other formats. Documents without a
 * type are set aside as templates, because only after the last document is it known which of them
 * others nest. Build binds objects but never wakes them, so no OnCreate runs.
 */
#include "platform/scene/ContentCheck.h"

#include <set>

#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/RecipeReader.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/World.h"
#include "platform/scene/WorldSettings.h"

namespace platform {
namespace {

class Checker {
public:
    explicit Checker(Content& content) : _content(content), _world(content, 0) {}

    ContentError Run() {
        _problems.Collect([this] { CheckConfig(); });
        if (!_problems.Problems().empty()) return _problems;  // all else leans on it

        for (const std::string& path : _content.Paths(".yaml")) _problems.Collect([&] { CheckDocument(path); });
        for (const auto& [name, type] : _content.Types().Assets()) CheckOwnFormat(*type);

        // A template that others nest may lean on their objects, so alone it is only read, and built where it is used.
        for (const std::string& path : _templates) {
            _problems.Collect([&] {
                if (_nested.contains(path)) {
                    RecipeReader(_content).ReadTemplate(PathNode(path), nullptr);
                } else {
                    _content.Load<Template>(path);
                }
            });
        }
        BuildTemplates();
        return _problems;
    }

private:
    static Node PathNode(const std::string& path) { return Node::MakeScalar({}, path, true); }

    void CheckConfig() {
        const auto& sections = _content.Types().Settings();
        _problems.Collect([this] { _content.PaletteColor(""); });
        for (const Node::Entry& entry : _content.Config().Entries()) {
            if (entry.key.Text() == "palette" || sections.contains(entry.key.Text())) continue;
            _problems.Collect([&] { entry.key.FailExpecting("a known section"); });
        }
        for (const auto& section : sections) {
            _problems.Collect([&] { _content.Settings(*section.second, section.first); });
        }
    }

    void CheckDocument(const std::string& path) {
        // The config is a document too, but its sections are checked by now; what is left is its
        // list of scenes.
        if (path == "config") return CheckSceneList();
        const Node& document = _content.Document(PathNode(path));
        // Noted before loading, so that a document that then fails still counts as nesting its
        // templates.
        NoteNestedTemplates(document);
        if (path.starts_with(SceneFile::kFolder)) return Build(_content.Load<SceneFile>(path).objects);

        const Node* typeName = document.Find("type");
        if (typeName == nullptr) return _templates.push_back(path);
        const auto type = _content.Types().Assets().find(typeName->Text());
        if (type == _content.Types().Assets().end()) typeName->FailExpecting("an asset type");
        _content.Load(*type->second, Node::MakeScalar(typeName->Where(), path, true));
    }

    void CheckSceneList() {
        const Node* scenes = _content.Config().At(WorldSettings::kSection).Find("scenes");
        if (scenes == nullptr) return;
        for (const Node& name : scenes->Items()) {
            // The folder and the name make the path, but the node keeps the name's own position,
            // so that a problem points at the list.
            _content.Document(Node::MakeScalar(name.Where(), std::string(SceneFile::kFolder) + name.Text(), true));
        }
    }

    void CheckOwnFormat(const AssetType& type) {
        // YAML assets go through CheckDocument instead.
        if (type.extension == ".yaml") return;
        for (const std::string& path : _content.Paths(type.extension)) {
            _problems.Collect([&] { _content.Load(type, PathNode(path)); });
        }
    }

    void NoteNestedTemplates(const Node& node) {
        if (node.IsList()) {
            for (const Node& item : node.Items()) NoteNestedTemplates(item);
        } else if (node.IsMap()) {
            for (const Node::Entry& entry : node.Entries()) {
                // This goes by the key alone, at any depth, component fields included. A template
                // written in place is a map and has no path to note, but the search goes on inside
                // it.
                if (entry.key.Text() == "template" && entry.value.IsScalar()) _nested.insert(entry.value.Text());
                NoteNestedTemplates(entry.value);
            }
        }
    }

    /// Building one template can load more, through its fields.
    void BuildTemplates() {
        constexpr size_t kMostTemplates = 10'000;  // one written in place inside itself breeds for ever
        const auto& loaded = _content.LoadedAssets(AssetType::Of<Template>());
        // The list can grow during a build, so it is walked by index and its size is read anew
        // each time. Indexes 0 to 9999 are built; an entry at 10000 ends the walk with a problem.
        for (size_t index = 0; index < loaded.size(); ++index) {
            if (index == kMostTemplates) return _problems.Add({{}, "templates that are written in place never end"});
            _problems.Collect([&] { Build({&static_cast<const Template*>(loaded[index])->Root(), 1}); });
        }
    }

    void Build(std::span<const ObjectRecipe> objects) {
        ObjectBuilder builder(_world, _world.Scenes().Active());
        for (const ObjectRecipe& object : objects) builder.Add(object, nullptr);
        // Wake is not called, so the builder's destructor takes the objects away when Build
        // returns or Bind throws.
        builder.Bind();
    }

    Content& _content;
    World _world;
    ContentError _problems;
    std::vector<std::string> _templates;
    std::set<std::string> _nested;
};

}

ContentError CheckContent(Content& content) { return Checker(content).Run(); }

}
