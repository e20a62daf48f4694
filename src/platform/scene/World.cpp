/*
 * Carries objects through their life: made, woken, started and destroyed. Instantiate lets an
 * ObjectBuilder add, bind and wake a copied tree, while CreateObject makes a bare object.
 * Destruction is put off: doomed objects and components wait in lists until DestroyDoomed tells
 * their components, unlinks them and only then frees them. _objects owns every object, and each
 * object's _slot must match its index there.
 */
#include "platform/scene/World.h"

#include <utility>

#include "platform/scene/ObjectBuilder.h"

namespace platform {

World::World(Content& content, uint64_t seed) : _content(content), _random(seed), _scenes(*this) {}

// The scenes are unloaded while every member of the world still exists, so components that finish
// here can still use the clock and the systems.
World::~World() { _scenes.UnloadAll(); }

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    SceneObject& object = NewObject(_scenes.Receiving(), parent);
    object.Name = std::move(name);
    object.RefreshActivity();
    return object;
}

SceneObject& World::Instantiate(const Template& source, SceneObject* parent) {
    ObjectBuilder builder(*this, _scenes.Receiving());
    SceneObject& object = builder.Add(source.Root(), parent);
    // Binding waits until the whole tree has been added, and waking until it has been bound, so
    // that no component wakes in a half-built copy.
    builder.Bind();
    builder.Wake();
    return object;
}

SceneObject& World::Instantiate(const Template& source, const Vec3& position, const Quat& rotation) {
    ObjectBuilder builder(*this, _scenes.Receiving());
    SceneObject& object = builder.Add(source.Root(), nullptr);
    object.SetPositionAndRotation(position, rotation);
    builder.Bind();
    builder.Wake();
    return object;
}

void World::Broadcast(const std::function<void(Component&)>& message) {
    // The count is taken once, so objects that a message creates do not get that message. Indexing
    // stays valid when their creation makes the vector grow.
    for (size_t index = 0, count = _objects.size(); index < count; ++index) {
        if (_objects[index]->IsActive()) _objects[index]->Send(message);
    }
}

void World::StartNewComponents() {
    while (!_unstarted.empty()) {
        // The list is swapped for an empty one first, because a Start may add components. Those
        // are started in the next round of the loop, within the same call.
        for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
            if (component) component->Start();
        }
    }
}

void World::DestroyDoomed() {
    while (true) {
        std::vector<SceneObject*> objects;
        // What is due exactly now is included: at time 5, entries for 4 and 5 go and one for 6
        // stays.
        const auto later = _doomedObjects.upper_bound(_clock.Now());
        for (auto due = _doomedObjects.begin(); due != later; due = _doomedObjects.erase(due)) {
            if (due->second) objects.push_back(due->second.Get());
        }
        if (objects.empty() && _doomedComponents.empty()) return;

        // The due entries have left the map by now, so an OnDestroy may doom more objects. The
        // outer loop picks up those already due.
        DestroyNow(objects);
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
    }
}

SceneObject& World::NewObject(Scene& scene, SceneObject* parent) {
    _objects.emplace_back(new SceneObject(*this, scene, parent));
    _objects.back()->_slot = _objects.size() - 1;
    return *_objects.back();
}

void World::DestroyNow(const std::vector<SceneObject*>& tops) {
    // An OnDestroy may put new things under a dying object, so look again until nothing is left to tell.
    std::vector<Component*> unfinished;
    do {
        unfinished.clear();
        for (SceneObject* top : tops) GatherUnfinished(*top, unfinished);
        // The game's components go first, and find the engine's still working.
        for (Component* component : unfinished) {
            if (!component->IsBuiltIn()) component->Finish();
        }
        // This pass goes over the game's components again, so Finish must bear a second call. The
        // loop ends only when each component found is marked _destroyed.
        for (Component* component : unfinished) component->Finish();
    } while (!unfinished.empty());

    // Keeps the released objects in memory until the function ends. A pointer in tops may name an
    // object already released, and the check below still has to read it.
    std::vector<std::unique_ptr<SceneObject>> released;
    for (SceneObject* top : tops) {
        if (!top->GetLifetime().IsAlive()) continue;  // listed twice, or under an earlier one
        top->Unlink();
        Release(*top, released);
    }
}

// Erasing comes last, since the attachment holds the component and the reference may not outlive
// it.
void World::DestroyNow(Component& component) {
    component.Finish();
    component.Expire();
    std::erase_if(component.Object()._components,
                  [&](const SceneObject::Attached& attached) { return attached.component.get() == &component; });
}

void World::Release(SceneObject& object, std::vector<std::unique_ptr<SceneObject>>& released) {
    object.Expire();
    for (const SceneObject::Attached& attached : object._components) attached.component->Expire();
    for (SceneObject* child : object._children) Release(*child, released);

    // The last object takes over the freed slot, which avoids shifting the rest. With four
    // objects, releasing slot 1 moves the one in slot 3 there and shortens the list to three. The
    // order of _objects is therefore not the order of creation.
    _objects.back()->_slot = object._slot;
    std::swap(_objects[object._slot], _objects.back());
    released.push_back(std::move(_objects.back()));
    _objects.pop_back();
}

void World::GatherUnfinished(SceneObject& object, std::vector<Component*>& unfinished) {
    // Set again on each round, so that objects added by an OnDestroy are marked too.
    object._dying = true;
    for (const SceneObject::Attached& attached : object._components) {
        if (!attached.component->_destroyed) unfinished.push_back(attached.component.get());
    }
    for (SceneObject* child : object._children) GatherUnfinished(*child, unfinished);
}

void World::ThrowNoSystem(const std::type_info& type) { throw std::logic_error("the world has no " + TypeName(type)); }

}
