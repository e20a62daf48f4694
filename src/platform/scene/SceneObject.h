#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Layer.h"
#include "platform/scene/WorldMember.h"

namespace platform {

class Component;
class Scene;

/// What an object keeps when it gets a new parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// Whether a search goes into inactive objects below the one that is asked.
enum class Search { ActiveOnly, IncludeInactive };

/// A named place in the scene's tree that carries components. The world owns it; store it as a Ref.
class SceneObject final : public WorldMember {
public:
    ~SceneObject() override;

    std::string Name;
    std::string Tag;

    /// The names from its root down to itself, joined by slashes.
    std::string Path() const;
    Scene& GetScene() const { return *_scene; }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);

    /// Its own switch, whatever its parents'.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Whether it and everything above it is switched on.
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    /// How often it has stopped being active; what must end with its activity watches this.
    uint32_t Deactivations() const { return _deactivations; }

    /// Destroys it and all below it at the end of the frame, or of the first frame that ends `delay` seconds later.
    void Destroy(float delay = 0);

    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// Makes it the last child of `parent`, or a root of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlacement);
    /// True for `ancestor` itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    /// The first object below this one, active or not, that `path` names: "Hand", or "LeftArm/Hand".
    SceneObject* Find(std::string_view path) const;
    /// Whether `path` ends in this object's name, after the names of any of its ancestors in their order.
    bool MatchesPath(std::string_view path) const;

    const Transform& LocalTransform() const { return _local; }
    const Vec3& LocalPosition() const { return _local.position; }
    const Quat& LocalRotation() const { return _local.rotation; }
    const Vec3& LocalScale() const { return _local.scale; }
    void SetLocalTransform(const Transform& local);
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    const Transform& WorldTransform() const {
        if (_placedIsStale) Place();
        return _placed;
    }
    Vec3 Position() const { return WorldTransform().position; }
    Quat Rotation() const { return WorldTransform().rotation; }
    Vec3 Scale() const { return WorldTransform().scale; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);
    /// Points its forward axis at `point`; its own position changes nothing.
    void LookAt(const Vec3& point);

    /// On an active object the component is created and enabled at once.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentTypeOf(static_cast<T*>(nullptr))));
    }

    /// Its first component of this class or interface, or null.
    template <class T>
    T* GetComponent() const {
        for (const Attached& attached : _components) {
            if (T* found = attached.type->Cast<T>(*attached.component)) return found;
        }
        return nullptr;
    }

    /// The same for a component that has to be there: throws if it is not.
    template <class T>
    T& Require() const {
        T* found = GetComponent<T>();
        if (found == nullptr) ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Gather(found);
        return found;
    }

    /// On itself, or else on the nearest object above it.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found == nullptr && _parent != nullptr ? _parent->GetComponentInParent<T>() : found;
    }

    /// On itself, or else the first below it, depth first.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if (T* found = GetComponent<T>()) return found;
        for (const SceneObject* child : _children) {
            if (!child->IsIn(search)) continue;
            if (T* found = child->GetComponentInChildren<T>(search)) return found;
        }
        return nullptr;
    }

    /// On itself and below it, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        GatherBelow(found, search);
        return found;
    }

    /// Gives `message` to each of its created components, enabled or not. An exception is logged, and the rest go on.
    void Send(const std::function<void(Component&)>& message);
    /// Runs this action on each of its components that describes it. An exception is logged.
    void CallAction(std::string_view name);

    /// Runs game code on behalf of this object: an exception is logged with the object's path, and goes no further.
    void Guard(auto&& code) const {
        try {
            code();
        } catch (const std::exception& error) {
            LogFailure(error);
        }
    }

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class World;

    struct Attached {
        const ComponentType* type;  // beside the component, so that a lookup that misses does not touch it
        std::unique_ptr<Component> component;
    };

    SceneObject(World& world, Scene& scene, SceneObject* parent);

    template <class T>
    void Gather(std::vector<T*>& found) const {
        for (const Attached& attached : _components) {
            if (T* match = attached.type->Cast<T>(*attached.component)) found.push_back(match);
        }
    }

    template <class T>
    void GatherBelow(std::vector<T*>& found, Search search) const {
        Gather(found);
        for (const SceneObject* child : _children) {
            if (child->IsIn(search)) child->GatherBelow(found, search);
        }
    }

    bool IsIn(Search search) const { return _activeSelf || search == Search::IncludeInactive; }
    std::vector<SceneObject*>& Siblings();
    void Link(SceneObject* parent);
    void Unlink();
    void MoveToScene(Scene& scene);
    void CountWatchers(int change);

    Component& Attach(const ComponentType& type);
    Component& AddComponent(const ComponentType& type);
    /// Works out again which objects from here down are active, and adds the components of those that changed.
    void UpdateActivity(std::vector<Component*>& changed);
    void RefreshActivity();
    static void Wake(const std::vector<Component*>& components);

    void Place() const;
    void Moved();

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void LogFailure(const std::exception& error) const;

    Transform _local;
    mutable Transform _placed;
    mutable bool _placedIsStale = true;    // and then so is every object's below it
    mutable bool _hasPlacedChild = false;  // without one, a move need not visit the children
    bool _activeSelf = true;
    bool _active = false;
    bool _dying = false;
    int _watchersFromHereDown = 0;
    SceneObject* _parent = nullptr;
    std::vector<Component*> _watchers;
    std::vector<SceneObject*> _children;
    std::vector<Attached> _components;
    Scene* _scene;
    Layer _layer;
    uint32_t _deactivations = 0;
    size_t _slot = 0;  // in the world's list
};

}
