#pragma once

#include "platform/assets/Content.h"
#include "platform/scene/Recipe.h"

namespace platform {

/// An object tree that the world makes copies of. See docs/content.md for how one is written.
class Template final : public Asset {
public:
    static constexpr std::string_view kExtension = ".yaml";
    void LoadFile(const std::filesystem::path& file, Content& content);

    const ObjectRecipe& Root() const { return _root; }

private:
    friend void Read(const Node& node, Template& inPlace, const Reading& reading);

    ObjectRecipe _root;
};

/// A template field whose root object must carry a `T`.
template <class T>
struct TemplateOf {
    const Template* source = nullptr;

    explicit operator bool() const { return source != nullptr; }
    const Template& operator*() const {
        if (source == nullptr) ThrowEmptyRef(typeid(Template*));
        return *source;
    }
};

template <class T>
void Read(const Node& node, TemplateOf<T>& field, const Reading& reading) {
    Read(node, field.source, reading);
    if (field && !field.source->Root().template Has<T>()) {
        node.FailExpecting("a template whose root has a " + TypeName(typeid(T)));
    }
}

}
