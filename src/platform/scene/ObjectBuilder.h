#pragma once

#include <vector>

#include "platform/scene/Recipe.h"

namespace platform {

/// Turns recipes into objects in three steps, so that all is built and bound before the first `OnCreate`.
/// What it has not woken by its end is taken away again.
class ObjectBuilder {
public:
    ObjectBuilder(World& world, Scene& scene) : _world(world), _scene(scene) {}
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;
    ~ObjectBuilder();

    SceneObject& Add(const ObjectRecipe& recipe, SceneObject* parent);
    /// Reads every component's fields. Throws with every problem found.
    void Bind();
    void Wake();

private:
    struct Unbound {
        Component* component;
        const Node* fields;
    };

    SceneObject& Create(const ObjectRecipe& recipe, SceneObject* parent, Layer inherited);

    World& _world;
    Scene& _scene;
    std::vector<SceneObject*> _tops;
    std::vector<SceneObject*> _objects;
    std::vector<Unbound> _unbound;
};

}
