/*
 * Launches the game and moves it on by one fixed frame per Step. The constructor supplies adverts
 * and consent before the launch, then picks up the services and the player if the scene has a game
 * scope. Spawning, the registry and the armies depend on these two, so they need a scene with that
 * scope.
 */
#include "Stage.h"

#include <GLES3/gl3.h>

#include "app/GameTypes.h"
#include "app/Launch.h"
#include "app/ShippedContent.h"
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/IFactory.h"
#include "platform/device/Preferences.h"
#include "platform/outside/Consent.h"
#include "player/movement/PlayerMovement.h"
#include "services/adverts/TimerAds.h"
#include "shell/scopes/GameLifetimeScope.h"

namespace bench {
namespace {

constexpr float kTooMuchHealth = 1e6F;
constexpr float kSecondsToGrow = 1;

}

using model::CreatedObject;

Stage::Stage(std::string_view scene)
    : _engine({.contentFolder = app::ShippedContent(), .dataFolder = _data.Path()}, app::GameTypes()) {
    // The adverts need the engine's world, so they are made after it, though they are declared
    // before it in order to be destroyed later.
    GetWorld().Provide<Adverts>(_adverts.emplace(GetWorld(), _supply));
    StoreConsent(GetWorld().Get<Preferences>(), Consent::Accepted);
    app::Launch(_engine, scene);
    Step();
    if (const auto* scope = GetWorld().FindComponent<shell::GameLifetimeScope>()) {
        if (services::TimerAds::Instance) services::TimerAds::Instance->NeedAdTimer = false;
        _services = scope->GetContainer();
        _player = GetWorld().FindComponent<player::PlayerMovement>()->Object();
    }
}

void Stage::Step() { _engine.RunFrame(app::kFixedFrame); }

void Stage::StepAndDraw() {
    Step();
    _engine.Draw();
    // Drawing may still be queued when Draw returns, and a stopwatch read then would miss part of
    // the work.
    glFinish();
}

const model::CreatedObject_SO& Stage::Brawler() {
    return GetWorld().GetContent().Load<model::CreatedObject_SO>("catalogue/creatures/brawler");
}

void Stage::Wait(float seconds) {
    // Rounding to the nearest frame keeps float error from dropping one: 179.99 gives 180.
    for (long frames = std::lround(seconds / app::kFixedFrame); frames > 0; --frames) Step();
}

CreatedObject& Stage::Spawn(std::string_view entry, const Vec3& position) {
    return Spawn(GetWorld().GetContent().Load<model::CreatedObject_SO>(entry), position);
}

CreatedObject& Stage::Spawn(const model::CreatedObject_SO& entry, const Vec3& position) {
    CreatedObject& spawned = _services->Resolve<model::IFactory<CreatedObject>>().Spawn(entry, *_player);
    spawned.Object().SetPosition(position);
    return spawned;
}

std::vector<Ref<CreatedObject>> Stage::RaiseArmies(int size, Fate fate) {
    auto& registry = Registry();
    std::vector<Ref<CreatedObject>> armies;
    for (int member = 0; member < size; ++member) {
        // BareChase places its fighters by the same function, so both brawls start in the same
        // formation.
        CreatedObject& brawler = *armies.emplace_back(SpawnBrawler(PlaceInArmies(member, size)));
        if (fate == Fate::Immortal) brawler.Health->UpdateHealthValues(kTooMuchHealth);
        if (IsBlue(member)) {
            // The team and the registry are set separately, so both must follow the same side.
            brawler.Attack->ChangeTeamType(model::CreatedObjectTeamType::Blue);
            registry.AddBlueEntity(brawler);
        } else {
            brawler.Attack->ChangeTeamType(model::CreatedObjectTeamType::Red);
            registry.AddRedEntity(brawler);
        }
    }
    // No frame runs inside the loop, so the members all start growing together here.
    Wait(kSecondsToGrow);
    return armies;
}

}
