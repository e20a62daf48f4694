#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Scene.h"

namespace platform {

enum class LoadMode {
    Single,    // replaces every scene that is not persistent, and becomes the active one
    Additive,  // joins the scenes that are there
};

/// A load or unload that was asked for. A task can `co_await` it.
struct SceneChange {
    Event<> OnDone;
    bool done = false;
    std::exception_ptr failure;
};

/// Keeps the loaded scenes. Changes are queued, and carried out when the next frame begins.
class SceneLoader {
public:
    using Change = std::shared_ptr<SceneChange>;

    explicit SceneLoader(World& world);

    /// Its components are created; those who await the load have not been resumed yet.
    Event<Scene&> OnSceneCreated;
    /// They have been resumed; no `OnStart` has run yet.
    Event<Scene&> OnSceneReady;

    /// A scene that config.yaml does not list throws at once, naming those that it does.
    Change Load(int buildIndex, LoadMode mode = LoadMode::Single);
    Change Load(std::string_view name, LoadMode mode = LoadMode::Single);
    int IndexOf(std::string_view name) const;
    /// Does nothing if by then no such scene is loaded.
    Change Unload(int buildIndex);
    bool IsChanging() const { return !_requests.empty(); }

    /// Where new objects without a parent go. With no scene loaded, it is a nameless one of build index -1.
    Scene& Active() const;
    void SetActive(Scene& scene) { _active = scene; }
    /// The scene whose components are being created, or else the active one.
    Scene& Receiving() const { return _creating ? *_creating : Active(); }
    Scene* FindLoaded(int buildIndex) const;
    /// Oldest first.
    std::vector<Scene*> Loaded() const;

    void ApplyChanges();
    void UnloadAll();

private:
    struct Request {
        int buildIndex;
        std::optional<LoadMode> mode;  // none to unload
        Change change;
    };

    Change Queue(int buildIndex, std::optional<LoadMode> mode);
    Scene& LoadNow(int buildIndex, LoadMode mode);
    void UnloadNow(Scene& scene);
    void Empty(Scene& scene);
    [[noreturn]] void ThrowUnknown(std::string_view scene) const;

    World& _world;
    std::unique_ptr<Scene> _nameless;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::deque<Request> _requests;
    Ref<Scene> _active;
    Ref<Scene> _creating;
};

}
