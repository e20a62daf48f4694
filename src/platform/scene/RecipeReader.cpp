/*
 * Reads nodes into recipes. ReadObject starts from a template, if one is named, or from an empty
 * recipe, and Apply then changes it key by key; ReadTemplate calls ReadObject on the template's
 * document, so templates can build on templates. Lists and maps collect the problems of their
 * entries and throw them together at the end. The object count and the open templates are shared
 * by all calls on one reader.
 */
#include "platform/scene/RecipeReader.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/scene/TemplateParameters.h"
#include "platform/scene/WorldSettings.h"

namespace platform {
namespace {

constexpr size_t kMostObjects = 100'000;  // nested templates multiply

/// `over` laid on `under`: maps are merged key by key, anything else is replaced.
Node Merged(const Node& under, const Node& over) {
    // {a: 1, b: {c: 2, d: 3}} under {b: {d: 4}} gives {a: 1, b: {c: 2, d: 4}}.
    if (!under.IsMap() || !over.IsMap()) return over;
    std::vector<Node::Entry> entries;
    for (const Node::Entry& entry : under.Entries()) {
        if (over.Find(entry.key.Text()) == nullptr) entries.push_back(entry);
    }
    for (const Node::Entry& entry : over.Entries()) {
        const Node* inherited = under.Find(entry.key.Text());
        entries.push_back({entry.key, inherited != nullptr ? Merged(*inherited, entry.value) : entry.value});
    }
    return Node::MakeMap(over.Where(), std::move(entries));
}

void FindBelow(ObjectRecipe& object, std::string_view path, std::vector<ObjectRecipe*>& found) {
    const size_t slash = path.find('/');
    for (ObjectRecipe& child : object.children) {
        if (child.name == path) found.push_back(&child);
        // A path names ancestors in order, but levels between them may be left out: 'arm/hand'
        // goes on as 'hand' below a child 'arm', and finds it at any depth there. Below other
        // children the whole path is still sought.
        const bool isOnTheWay = slash != std::string_view::npos && child.name == path.substr(0, slash);
        FindBelow(child, isOnTheWay ? path.substr(slash + 1) : path, found);
    }
}

}

ObjectRecipe RecipeReader::ReadObject(const Node& node) {
    if (++_objectCount > kMostObjects) node.Fail("too many objects");
    const Node* base = node.Find("template");
    if (const Node* arguments = node.Find("with"); arguments != nullptr && base == nullptr) {
        arguments->Fail("'with' needs a 'template'");
    }
    ObjectRecipe object = base != nullptr ? ReadTemplate(*base, node.Find("with")) : ObjectRecipe();
    // The object's own keys come after the template, so they win. ApplyKey knows neither
    // 'template' nor 'with', so both are taken out.
    Apply(node.Without("template").Without("with"), object);
    return object;
}

std::vector<ObjectRecipe> RecipeReader::ReadObjects(const Node& list) {
    std::vector<ObjectRecipe> objects;
    ContentError problems;
    for (const Node& item : list.Items()) problems.Collect([&] { objects.push_back(ReadObject(item)); });
    problems.ThrowIfAny();
    return objects;
}

ObjectRecipe RecipeReader::ReadTemplate(const Node& path, const Node* arguments) {
    const std::string& name = path.Text();
    // Only templates still being read are listed, so one template may serve two siblings, but a
    // that nests b that nests a fails.
    if (std::ranges::find(_openTemplates, name) != _openTemplates.end()) {
        path.Fail(fmt::format("the template {} contains itself", name));
    }
    const Node document = ApplyParameters(_reading.content.Document(path), arguments);

    ObjectRecipe object;
    ContentError problems;
    _openTemplates.push_back(name);
    // Collecting holds the problems back until the name is off the list; left on it, the name
    // would make a later use look like a loop.
    problems.Collect([&] { object = ReadObject(document); });
    _openTemplates.pop_back();
    problems.ThrowIfAny();

    // 'props/crate' gives 'crate'; without a slash, rfind returns npos, which plus 1 is 0, so the
    // whole name stays. This also replaces a name that came from a template further down.
    if (document.Find("name") == nullptr) object.name = name.substr(name.rfind('/') + 1);
    return object;
}

void RecipeReader::Apply(const Node& node, ObjectRecipe& object) {
    ContentError problems;
    // Entries take effect in order, so overrides placed before children cannot reach the objects
    // that those children add.
    for (const Node::Entry& entry : node.Entries()) problems.Collect([&] { ApplyKey(entry, object); });
    problems.ThrowIfAny();
}

void RecipeReader::ApplyKey(const Node::Entry& entry, ObjectRecipe& object) {
    const std::string& key = entry.key.Text();
    const Node& value = entry.value;
    if (key == "name") {
        object.name = value.Text();
    } else if (key == "tag") {
        object.tag = ReadTag(value);
    } else if (key == "layer") {
        Read(value, object.layer, _reading);
    } else if (key == "active") {
        Read(value, object.active, _reading);
    } else if (key == "position") {
        Read(value, object.placement.position, _reading);
    } else if (key == "rotation") {
        Read(value, object.placement.rotation, _reading);
    } else if (key == "scale") {
        Read(value, object.placement.scale, _reading);
    } else if (key == "components") {
        ApplyComponents(value, object);
    } else if (key == "children") {
        std::ranges::move(ReadObjects(value), std::back_inserter(object.children));
    } else if (key == "overrides") {
        ApplyOverrides(value, object);
    } else {
        entry.key.FailExpecting(
            "one of the keys name, template, with, tag, layer, active, position, rotation, scale, components, "
            "children, overrides");
    }
}

void RecipeReader::ApplyComponents(const Node& list, ObjectRecipe& object) {
    ContentError problems;
    std::vector<const ComponentType*> earlier;
    for (const Node& item : list.Items()) problems.Collect([&] { ApplyComponent(item, object, earlier); });
    problems.ThrowIfAny();
}

void RecipeReader::ApplyComponent(const Node& item, ObjectRecipe& object, std::vector<const ComponentType*>& earlier) {
    if (!item.IsScalar() && !(item.IsMap() && item.Entries().size() == 1)) {
        item.FailExpecting("a component, as 'Type' or 'Type: {fields}'");
    }
    const Node& name = item.IsScalar() ? item : item.Entries()[0].key;
    const Node fields = item.IsScalar() ? Node::MakeMap(item.Where(), {}) : item.Entries()[0].value;
    const auto& types = _reading.content.Types().Components();
    const auto type = types.find(name.Text());
    if (type == types.end()) name.FailExpecting("a component type");

    // The n-th of a type in this list changes the n-th that the object already has, or else is new.
    auto toPass = std::ranges::count(earlier, type->second);
    // Listed only after the count, or the component would pass over its own match. If the object
    // has A, B, A, the first A in the list has 0 to pass and takes the first, the second passes 1
    // and takes the last, and a third finds none and is added.
    earlier.push_back(type->second);
    const auto inherited = std::ranges::find_if(object.components, [&](const ComponentRecipe& component) {
        return component.type == type->second && toPass-- == 0;
    });
    ComponentRecipe& component = inherited != object.components.end() ? *inherited : object.components.emplace_back();
    component.type = type->second;
    // This switch belongs to the recipe and not to the fields, so it is left out of the merge.
    // Without it, the inherited value stays.
    if (const Node* enabled = fields.Find("enabled")) Read(*enabled, component.enabled, _reading);
    component.fields = Merged(component.fields, fields.Without("enabled"));
}

void RecipeReader::ApplyOverrides(const Node& overrides, ObjectRecipe& object) {
    ContentError problems;
    for (const Node::Entry& entry : overrides.Entries()) {
        problems.Collect([&] {
            std::vector<ObjectRecipe*> found;
            // Sought afresh for each entry, as an earlier override may add children and so move
            // the recipes that pointers lead to.
            FindBelow(object, entry.key.Text(), found);
            if (found.size() != 1) {
                entry.key.Fail(
                    fmt::format("expected one object '{}' to override, found {}", entry.key.Text(), found.size()));
            }
            Apply(entry.value, *found.front());
        });
    }
    problems.ThrowIfAny();
}

std::string RecipeReader::ReadTag(const Node& node) {
    const std::vector<std::string>& tags = _reading.content.Settings<WorldSettings>().tags;
    // An empty tag passes unchecked, so an object can clear the one from its template.
    if (!node.Text().empty() && std::ranges::find(tags, node.Text()) == tags.end()) {
        node.FailExpecting(fmt::format("one of the tags {}", fmt::join(tags, ", ")));
    }
    return node.Text();
}

}
