#pragma once

#include <string>
#include <vector>

#include "platform/scene/Recipe.h"

namespace platform {

/// Reads the YAML of objects into recipes. Each call throws with every problem that it finds.
class RecipeReader {
public:
    explicit RecipeReader(Content& content) : _reading{content} {}

    ObjectRecipe ReadObject(const Node& node);
    std::vector<ObjectRecipe> ReadObjects(const Node& list);
    /// `arguments` is a map of values for the template's parameters, or null.
    ObjectRecipe ReadTemplate(const Node& path, const Node* arguments);

private:
    void Apply(const Node& node, ObjectRecipe& object);
    void ApplyKey(const Node::Entry& entry, ObjectRecipe& object);
    void ApplyComponents(const Node& list, ObjectRecipe& object);
    void ApplyComponent(const Node& item, ObjectRecipe& object, std::vector<const ComponentType*>& earlier);
    void ApplyOverrides(const Node& overrides, ObjectRecipe& object);
    std::string ReadTag(const Node& node);

    Reading _reading;
    std::vector<std::string> _openTemplates;
    size_t _objectCount = 0;
};

}
