#include "app/Launch.h"

#include "Prelude.h"
#include "services/analytics/AnalyticsInit.h"
#include "shell/scopes/BootController.h"
#include "shell/scopes/BootLifetimeScope.h"

namespace app {
namespace {

constexpr int kBootScene = 0;

void SeeThrough(Engine& engine, const SceneLoader::Change& load) {
    const Referable waiter;
    load->OnDone.Subscribe(waiter, [] {});  // a load that is waited for leaves its failure to the waiter
    while (engine.GetWorld().Scenes().IsChanging()) engine.RunFrame(kFixedFrame);
    if (load->failure) std::rethrow_exception(load->failure);
}

}

void Launch(Engine& engine, std::string_view scene) {
    services::AnalyticsInit::Activate(engine.GetWorld());
    SceneLoader& scenes = engine.GetWorld().Scenes();
    const Referable launching;
    if (!scene.empty()) {
        scenes.OnSceneCreated.Subscribe(launching, [index = scenes.IndexOf(scene)](const Scene& created) {
            const auto* boot = created.FindComponent<shell::BootLifetimeScope>();
            if (boot == nullptr || index == kBootScene) return;
            boot->GetContainer().Resolve<shell::BootController>().FirstSceneIndex = index;
        });
    }
    SeeThrough(engine, scenes.Load(kBootScene));
    // Other content may boot without leading anywhere; and a scene that failed to load throws when asked for again.
    if (!scene.empty() && scene != scenes.Active().Name()) SeeThrough(engine, scenes.Load(scene));
}

}
