/*
 * Builds a scene's scope when the loader reports the scene created, and runs its start steps once
 * the scene is ready.
 */
#include "platform/inject/Scopes.h"

#include "platform/scene/World.h"

namespace platform {

Scopes::ParentMark::ParentMark(LifetimeScope& parent) : _parent(parent) {
    parent.GetWorld().Get<Scopes>()._mark = this;
}

Scopes::Scopes(SceneLoader& scenes) {
    scenes.OnSceneCreated.Subscribe(*this, &Scopes::BuildScope);
    scenes.OnSceneReady.Subscribe(*this, [](Scene& scene) {
        if (auto* scope = scene.FindComponent<LifetimeScope>(Search::IncludeInactive)) scope->RunStartSteps();
    });
}

void Scopes::BuildScope(Scene& scene) {
    auto* scope = scene.FindComponent<LifetimeScope>(Search::IncludeInactive);
    if (scope == nullptr) return;
    // A mark wins over the persistent scope; with neither, the scope gets no parent.
    scope->Build(_mark ? _mark->_parent.Get() : _persistent.Get());
    // Set after the build, so that a persistent scope is not offered to itself as parent.
    if (scene.IsPersistent()) _persistent = scope;
}

}
