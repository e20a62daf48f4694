#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/Random.h"
#include "platform/scene/Clock.h"
#include "platform/scene/PhaseList.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/Template.h"

namespace platform {

/// Owns every object, keeps time, and hands out the engine's systems by type without knowing any of them.
class World {
public:
    World(Content& content, uint64_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Content& GetContent() const { return _content; }
    Clock& Time() { return _clock; }
    Random& GetRandom() { return _random; }
    SceneLoader& Scenes() { return _scenes; }

    /// Makes `system` the one that `Get<T>` gives. It must outlive every object.
    template <class T>
    void Provide(T& system) {
        if (TypeIndex<T>() >= _systems.size()) _systems.resize(TypeIndex<T>() + 1);
        _systems[TypeIndex<T>()] = &system;
    }

    template <class T>
    T& Get() const {
        const size_t index = TypeIndex<T>();
        if (index >= _systems.size() || _systems[index] == nullptr) ThrowNoSystem(typeid(T));
        return *static_cast<T*>(_systems[index]);
    }

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// A copy of the template, whose own placement becomes its local placement.
    SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
    /// A copy without a parent that stands there before its first `OnCreate`.
    SceneObject& Instantiate(const Template& source, const Vec3& position, const Quat& rotation = kNoRotation);

    template <class T>
    T& Instantiate(const TemplateOf<T>& source, SceneObject* parent = nullptr) {
        return Instantiate(*source, parent).template Require<T>();
    }

    /// The first component of this type in any scene, or null. It walks every object: not for each frame.
    template <class T>
    T* FindComponent(Search search = Search::ActiveOnly) {
        for (const Scene* scene : _scenes.Loaded()) {
            if (T* found = scene->FindComponent<T>(search)) return found;
        }
        return nullptr;
    }

    /// Gives `message` to every created component of every active object.
    void Broadcast(const std::function<void(Component&)>& message);
    size_t ObjectCount() const { return _objects.size(); }

    // The world's share of a frame.
    void StartNewComponents();
    void Run(Phase phase) { ListOf(phase).Run(); }
    void DestroyDoomed();

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class SceneLoader;
    friend class SceneObject;

    PhaseList& ListOf(Phase phase) { return _phases[static_cast<size_t>(phase)]; }
    SceneObject& NewObject(Scene& scene, SceneObject* parent);
    void DestroyNow(const std::vector<SceneObject*>& tops);
    void DestroyNow(Component& component);
    void Release(SceneObject& object, std::vector<std::unique_ptr<SceneObject>>& released);
    static void GatherUnfinished(SceneObject& object, std::vector<Component*>& unfinished);
    [[noreturn]] static void ThrowNoSystem(const std::type_info& type);

    Content& _content;
    Clock _clock;
    Random _random;
    std::vector<void*> _systems;  // by TypeIndex
    SceneLoader _scenes;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::array<PhaseList, kPhaseCount> _phases{PhaseList(Phase::PhysicsStep), PhaseList(Phase::Frame),
                                               PhaseList(Phase::LateFrame)};
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _doomedComponents;
    std::multimap<double, Ref<SceneObject>> _doomedObjects;  // by the time of their end
};

}
