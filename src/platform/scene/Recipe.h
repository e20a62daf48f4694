#pragma once

#include <string>
#include <vector>

#include "platform/assets/Node.h"
#include "platform/core/Transform.h"
#include "platform/scene/Component.h"

namespace platform {

struct ComponentRecipe {
    const ComponentType* type = nullptr;
    bool enabled = true;
    Node fields;
};

/// How to build one object and all below it, with every template, parameter and override already worked in.
struct ObjectRecipe {
    std::string name;
    std::string tag;
    std::optional<Layer> layer;  // its parent's in the recipe, if none
    bool active = true;
    Transform placement;
    std::vector<ComponentRecipe> components;
    std::vector<ObjectRecipe> children;

    /// The first component of this class or interface that the object will carry, or null.
    template <class T>
    const ComponentRecipe* Find() const {
        for (const ComponentRecipe& component : components) {
            if (component.type->Cast<T>(*component.type->Create()) != nullptr) return &component;
        }
        return nullptr;
    }

    template <class T>
    bool Has() const {
        return Find<T>() != nullptr;
    }
};

}
