#include "app/Launch.h"

#include "Prelude.h"
#include "services/analytics/AnalyticsInit.h"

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
    SeeThrough(engine, scenes.Load(kBootScene));
    if (!scene.empty() && scene != scenes.Active().Name()) SeeThrough(engine, scenes.Load(scene));
}

}
