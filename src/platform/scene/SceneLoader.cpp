/*
 * Queues requests to load and unload scenes and carries them out in ApplyChanges. Load and Unload
 * only add a Request and return its SceneChange, which the queue and the caller share;
 * ApplyChanges takes requests from the front, runs LoadNow or UnloadNow, and reports the outcome
 * through that SceneChange. The loaded scenes are owned here, oldest first, beside a nameless one
 * for objects that belong to no loaded scene.
 */
#include "platform/scene/SceneLoader.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/World.h"
#include "platform/scene/WorldSettings.h"

namespace platform {

SceneLoader::SceneLoader(World& world) : _world(world), _nameless(std::make_unique<Scene>("", -1, false)) {}

SceneLoader::Change SceneLoader::Load(int buildIndex, LoadMode mode) {
    const auto& settings = _world.GetContent().Settings<WorldSettings>();
    if (buildIndex < 0 || buildIndex >= std::ssize(settings.scenes)) ThrowUnknown(std::to_string(buildIndex));
    return Queue(buildIndex, mode);
}

SceneLoader::Change SceneLoader::Load(std::string_view name, LoadMode mode) { return Queue(IndexOf(name), mode); }

int SceneLoader::IndexOf(std::string_view name) const {
    const std::optional<int> buildIndex = _world.GetContent().Settings<WorldSettings>().FindScene(name);
    if (!buildIndex) ThrowUnknown(name);
    return *buildIndex;
}

// No mode marks an unload. The index is not checked, and a scene that is not loaded still ends as
// done.
SceneLoader::Change SceneLoader::Unload(int buildIndex) { return Queue(buildIndex, std::nullopt); }

Scene& SceneLoader::Active() const {
    if (_active) return *_active;
    return _loaded.empty() ? *_nameless : *_loaded.front();
}

Scene* SceneLoader::FindLoaded(int buildIndex) const {
    for (const auto& scene : _loaded) {
        if (scene->BuildIndex() == buildIndex) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneLoader::Loaded() const {
    std::vector<Scene*> scenes;
    if (!_nameless->Roots().empty()) scenes.push_back(_nameless.get());
    for (const auto& scene : _loaded) scenes.push_back(scene.get());
    return scenes;
}

void SceneLoader::ApplyChanges() {
    while (!_requests.empty()) {
        const Request request = _requests.front();
        _requests.pop_front();
        Scene* loaded = nullptr;
        try {
            if (request.mode) {
                loaded = &LoadNow(request.buildIndex, *request.mode);
            } else if (Scene* scene = FindLoaded(request.buildIndex)) {
                UnloadNow(*scene);
            }
        } catch (const std::exception& error) {
            request.change->failure = std::current_exception();
            // With listeners, the failure is left for them to find in the change; it is logged
            // only when there are none.
            if (request.change->OnDone.ListenerCount() == 0) LogError("{}", error.what());
        }
        // What the awaiter asks for next goes ahead of the queue, so that nothing cuts into a switch of two steps.
        const std::deque<Request> waiting = std::exchange(_requests, {});
        request.change->done = true;
        request.change->OnDone.Raise();
        // If B is waiting and the listeners ask for C and D, the order becomes C, D, B. All of
        // them still run in this call.
        _requests.insert(_requests.end(), waiting.begin(), waiting.end());
        if (loaded != nullptr) OnSceneReady.Raise(*loaded);
    }
}

void SceneLoader::UnloadAll() {
    while (!_loaded.empty()) UnloadNow(*_loaded.back());
    // The nameless scene is emptied but kept, because Active() falls back on it.
    Empty(*_nameless);
}

SceneLoader::Change SceneLoader::Queue(int buildIndex, std::optional<LoadMode> mode) {
    return _requests.emplace_back(Request{buildIndex, mode, std::make_shared<SceneChange>()}).change;
}

Scene& SceneLoader::LoadNow(int buildIndex, LoadMode mode) {
    Content& content = _world.GetContent();
    const std::string& name = content.Settings<WorldSettings>().scenes.at(buildIndex);
    const auto& file = content.Load<SceneFile>(std::string(SceneFile::kFolder) + name);

    // Built before anything is unloaded, so that a broken scene leaves the game where it was.
    auto built = std::make_unique<Scene>(name, buildIndex, file.persistent);
    Scene& scene = *built;
    ObjectBuilder builder(_world, scene);
    for (const ObjectRecipe& object : file.objects) builder.Add(object, nullptr);
    builder.Bind();

    if (mode == LoadMode::Single) {
        // Backwards, because UnloadNow erases from the list: of A, P and B with P persistent, B
        // goes, P stays, A goes. The new scene is not in the list yet. A persistent scene that is
        // loaded again is replaced by its new copy.
        for (size_t index = _loaded.size(); index-- > 0;) {
            Scene& old = *_loaded[index];
            if (!old.IsPersistent() || old.BuildIndex() == buildIndex) UnloadNow(old);
        }
        Empty(*_nameless);
        _active = scene;
    }
    _loaded.push_back(std::move(built));
    // While components wake, Receiving() returns this scene, even when an additive load leaves
    // another one active.
    _creating = scene;
    builder.Wake();
    _creating = nullptr;
    OnSceneCreated.Raise(scene);
    return scene;
}

// The objects go first, since they point to their scene and the erase deletes it. The reference is
// dangling afterwards.
void SceneLoader::UnloadNow(Scene& scene) {
    Empty(scene);
    std::erase_if(_loaded, [&](const auto& loaded) { return loaded.get() == &scene; });
}

// Destroys a copy of the list, as the list itself shrinks meanwhile, and repeats until no root is
// left, so that roots added on the way go too.
void SceneLoader::Empty(Scene& scene) {
    while (!scene.Roots().empty()) _world.DestroyNow(std::vector(scene.Roots()));
}

void SceneLoader::ThrowUnknown(std::string_view scene) const {
    const auto& settings = _world.GetContent().Settings<WorldSettings>();
    throw std::invalid_argument(
        fmt::format("there is no scene '{}'; the scenes are {}", scene, fmt::join(settings.scenes, ", ")));
}

}
