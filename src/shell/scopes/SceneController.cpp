/*
 * Switches content scenes by unloading the current one, then loading the next additively and
 * making it active, so that the boot scene stays loaded throughout.
 */
#include "shell/scopes/SceneController.h"

#include "platform/inject/Scopes.h"

namespace shell {

SceneController::SceneController(LifetimeScope& parent) : WorldMember(parent.GetWorld()), _parent(parent) {}

Task SceneController::LoadSceneAsync(int index) {
    SceneLoader& scenes = GetWorld().Scenes();
    if (scenes.IsChanging()) co_return;

    // A single-mode load may have replaced the scene that was loaded here last.
    if (!scenes.Active().IsPersistent()) _currentSceneIndex = scenes.Active().BuildIndex();
    // On the first switch the persistent scene is active and the index is still -1, so there is
    // nothing to unload.
    if (_currentSceneIndex != kNoScene) {
        const SceneLoader::Change unloading = scenes.Unload(_currentSceneIndex);
        co_await unloading;
    }

    // Lives until the coroutine ends, so the mark still holds while the new scene loads and its
    // scope looks for a parent.
    const Scopes::ParentMark mark(*_parent);
    const SceneLoader::Change loading = scenes.Load(index, LoadMode::Additive);
    co_await loading;
    scenes.SetActive(*scenes.FindLoaded(index));
    _currentSceneIndex = index;
}

}
