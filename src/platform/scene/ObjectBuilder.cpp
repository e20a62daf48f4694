/*
 * Builds objects from recipes: Add creates them with their components, Bind reads the fields, and
 * Wake sets them going, in that order. Between the steps, _unbound tells Bind what to read,
 * _objects is where references look, and _tops holds what the destructor must still destroy.
 */
#include "platform/scene/ObjectBuilder.h"

#include <utility>

#include "platform/scene/World.h"

namespace platform {

ObjectBuilder::~ObjectBuilder() { _world.DestroyNow(_tops); }

SceneObject& ObjectBuilder::Add(const ObjectRecipe& recipe, SceneObject* parent) {
    return *_tops.emplace_back(&Create(recipe, parent, Layer()));
}

void ObjectBuilder::Bind() {
    ContentError problems;
    // The fields still lie in the recipes, so these must live until Bind is done.
    for (const Unbound& unbound : _unbound) {
        const ReferenceScope scope(_objects, unbound.component->Object());
        problems.Collect([&] {
            unbound.component->Type().GetSchema().ReadFields(dynamic_cast<void*>(unbound.component), *unbound.fields,
                                                             {_world.GetContent(), &scope});
        });
    }
    problems.ThrowIfAny();

    // A second pass, so that FinishLoading of one component finds the fields of all the others
    // read.
    for (const Unbound& unbound : _unbound) {
        problems.Collect([&] {
            unbound.component->Type().GetSchema().FinishLoading(dynamic_cast<void*>(unbound.component),
                                                                *unbound.fields);
        });
    }
    problems.ThrowIfAny();
}

void ObjectBuilder::Wake() {
    std::vector<Component*> components;
    // Emptied here, _tops leaves the destructor nothing to destroy.
    for (SceneObject* top : std::exchange(_tops, {})) top->UpdateActivity(components);
    SceneObject::Wake(components);
}

SceneObject& ObjectBuilder::Create(const ObjectRecipe& recipe, SceneObject* parent, Layer inherited) {
    SceneObject& object = *_objects.emplace_back(&_world.NewObject(_scene, parent));
    object.Name = recipe.name;
    object.Tag = recipe.tag;
    // A child without a layer takes its parent's: 3 above gives 3 below. Add starts from layer 0,
    // whatever parent it is given.
    object._layer = recipe.layer.value_or(inherited);
    object._activeSelf = recipe.active;
    object._local = recipe.placement;
    for (const ComponentRecipe& described : recipe.components) {
        Component& component = object.Attach(*described.type);
        component._enabled = described.enabled;
        _unbound.push_back({&component, &described.fields});
    }
    for (const ObjectRecipe& child : recipe.children) Create(child, &object, object._layer);
    return object;
}

}
