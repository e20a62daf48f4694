/*
 * Keeps the scene's tree and what is derived from it: each object's world placement, its activity,
 * and the count of watchers at or below it. Placement is lazy: a change calls Moved, which marks
 * placements stale, and Place works them out when they are next read. Activity is eager:
 * RefreshActivity first updates the flags down the tree, then wakes the components that are
 * affected. Link and Unlink are where an object joins or leaves a list of siblings, and they keep
 * the watcher counts right.
 */
#include "platform/scene/SceneObject.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace platform {

SceneObject::SceneObject(World& world, Scene& scene, SceneObject* parent) : WorldMember(world), _scene(&scene) {
    // Under a parent, the parent's scene replaces the one given.
    Link(parent);
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const { return _parent != nullptr ? _parent->Path() + "/" + Name : Name; }

void SceneObject::SetLayer(Layer layer) {
    if (std::exchange(_layer, layer) != layer) Moved();  // so that its colliders are filed anew
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivity();
}

void SceneObject::Destroy(float delay) { GetWorld()._doomedObjects.emplace(GetWorld().Time().Now() + delay, this); }

SceneObject& SceneObject::Root() { return _parent != nullptr ? _parent->Root() : *this; }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == _parent || _dying) return;
    // IsUnder is true for the object itself, so this also refuses to make it its own parent.
    if (parent != nullptr && parent->IsUnder(*this)) throw std::logic_error("cannot put " + Path() + " under itself");

    if (keep == Keep::WorldPlacement) {
        // Must come before Unlink, while WorldTransform() still goes through the old parent. With
        // plain offsets, an object at world x = 12 gets local x = 7 under a parent at 5.
        _local = parent != nullptr ? parent->WorldTransform().ToLocal(WorldTransform()) : WorldTransform();
    }
    Unlink();
    Link(parent);
    Moved();
    RefreshActivity();
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsUnder(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    for (SceneObject* child : _children) {
        if (SceneObject* found = child->MatchesPath(path) ? child : child->Find(path)) return found;
    }
    return nullptr;
}

// Ancestors may be skipped: for Body/LeftArm/Lower/Hand, the path "LeftArm/Hand" loses "Hand",
// fails at Lower and matches at LeftArm.
bool SceneObject::MatchesPath(std::string_view path) const {
    if (!path.ends_with(Name)) return false;
    path.remove_suffix(Name.size());
    if (path.empty()) return true;
    // Keeps a name from matching the tail of a longer one: "LeftHand" does not name an object
    // called "Hand".
    if (!path.ends_with('/')) return false;
    path.remove_suffix(1);
    for (const SceneObject* ancestor = _parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        if (ancestor->MatchesPath(path)) return true;
    }
    return false;
}

void SceneObject::SetLocalTransform(const Transform& local) {
    _local = local;
    Moved();
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    _local.position = position;
    Moved();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    _local.rotation = rotation;
    Moved();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    _local.scale = scale;
    Moved();
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent != nullptr ? _parent->WorldTransform().InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    // The conjugate undoes the parent's unit rotation: a wanted yaw of 120 degrees under a parent
    // turned by 90 leaves 30. Normalizing keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(_parent != nullptr ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void SceneObject::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    // Written directly, so that Moved runs once, in SetRotation, and watchers are told of both
    // changes together.
    _local.position = _parent != nullptr ? _parent->WorldTransform().InverseTransformPoint(position) : position;
    SetRotation(rotation);
}

void SceneObject::LookAt(const Vec3& point) {
    const Vec3 direction = point - Position();
    // A point at the object's own position gives no direction, so the rotation stays.
    if (!IsNearZero(direction)) SetRotation(LookRotation(direction));
}

void SceneObject::Send(const std::function<void(Component&)>& message) {
    // The count is taken up front, so components added by a message do not get it. An index stays
    // valid when the list grows.
    for (size_t index = 0, count = _components.size(); index < count; ++index) {
        Component& component = *_components[index].component;
        if (component.IsCreated()) Guard([&] { message(component); });
    }
}

void SceneObject::CallAction(std::string_view name) {
    for (size_t index = 0, count = _components.size(); index < count; ++index) {
        Guard([&] { _components[index].component->Call(TypeSchema::CallKind::Action, name); });
    }
}

std::vector<SceneObject*>& SceneObject::Siblings() { return _parent != nullptr ? _parent->_children : _scene->_roots; }

void SceneObject::Link(SceneObject* parent) {
    _parent = parent;
    if (parent != nullptr) {
        MoveToScene(*parent->_scene);
        parent->CountWatchers(_watchersFromHereDown);
    }
    Siblings().push_back(this);
}

void SceneObject::Unlink() {
    // Comes before _parent is cleared, since Siblings() uses it to pick the list.
    std::erase(Siblings(), this);
    if (_parent != nullptr) _parent->CountWatchers(-_watchersFromHereDown);
    _parent = nullptr;
}

void SceneObject::MoveToScene(Scene& scene) {
    // Objects below share their parent's scene, so an equal scene here means nothing below has to
    // change.
    if (_scene == &scene) return;
    _scene = &scene;
    for (SceneObject* child : _children) child->MoveToScene(scene);
}

void SceneObject::CountWatchers(int change) {
    for (SceneObject* object = this; object != nullptr; object = object->_parent) {
        object->_watchersFromHereDown += change;
    }
}

// Leaves the component unrefreshed, so that a caller can attach several before waking them;
// AddComponent refreshes its one at once.
Component& SceneObject::Attach(const ComponentType& type) {
    Component& component = *_components.emplace_back(Attached{&type, type.Create()}).component;
    component.JoinWorld(GetWorld());
    component._object = this;
    component._type = &type;
    return component;
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    Component& component = Attach(type);
    component.Refresh();
    return component;
}

void SceneObject::UpdateActivity(std::vector<Component*>& changed) {
    const bool active = _activeSelf && (_parent == nullptr || _parent->_active);
    // What is below depends on this object only through _active, so an unchanged flag ends the
    // walk. Only flags change here; no component runs until the walk is done.
    if (_active == active) return;
    _active = active;
    if (!active) ++_deactivations;
    for (const Attached& attached : _components) changed.push_back(attached.component.get());
    for (SceneObject* child : _children) child->UpdateActivity(changed);
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> changed;
    UpdateActivity(changed);
    Wake(changed);
}

// Plain pointers are safe here: callbacks can only doom a component, which then lasts until the end of the frame.
void SceneObject::Wake(const std::vector<Component*>& components) {
    // The built-in components of the whole batch are refreshed before the others, which can then
    // rely on them.
    for (Component* component : components) {
        if (component->IsBuiltIn()) component->Refresh();
    }
    for (Component* component : components) component->Refresh();
}

void SceneObject::Place() const {
    _placed = _parent != nullptr ? _parent->WorldTransform() * _local : _local;
    _placedIsStale = false;
    // Tells the parent that its next move has to reach its children. Reading the parent's
    // WorldTransform has placed it too, so a placed object never sits below a stale one.
    if (_parent != nullptr) _parent->_hasPlacedChild = true;
}

void SceneObject::Moved() {
    // If this is stale, so is everything below, and without watchers there is nobody to tell.
    if (_placedIsStale && _watchersFromHereDown == 0) return;
    _placedIsStale = true;
    // Goes down if a child was placed since the last move or a watcher sits below: 3 from here
    // down with 1 of its own leaves 2. The flag is cleared first, so a child placed during the
    // visit sets it again.
    if (std::exchange(_hasPlacedChild, false) || _watchersFromHereDown > std::ssize(_watchers)) {
        for (SceneObject* child : _children) child->Moved();
    }
    // Runs over the live list, so a callback must not add or remove watchers of this object.
    for (Component* watcher : _watchers) watcher->OnTransformChanged();
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

void SceneObject::LogFailure(const std::exception& error) const { LogError("{}: {}", Path(), error.what()); }

}
