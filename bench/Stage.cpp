#include "Stage.h"

#include "app/GameTypes.h"
#include "app/Launch.h"
#include "app/ShippedContent.h"
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObjectsCollection.h"
#include "model/IFactory.h"
#include "player/movement/PlayerMovement.h"
#include "shell/scopes/GameLifetimeScope.h"

namespace bench {
namespace {

constexpr float kTooMuchHealth = 1e6F;
constexpr float kSecondsToGrow = 1;

}

using model::CreatedObject;

Stage::Stage() : _engine({.contentFolder = app::ShippedContent(), .dataFolder = _data.Path()}, app::GameTypes()) {
    app::Launch(_engine, "Meadow");
    Step();
    _services = GetWorld().FindComponent<shell::GameLifetimeScope>()->GetContainer();
    _player = GetWorld().FindComponent<player::PlayerMovement>()->Object();
    _brawler = &GetWorld().GetContent().Load<model::CreatedObject_SO>("catalogue/creatures/brawler");
}

void Stage::Step() { _engine.RunFrame(app::kFixedFrame); }

void Stage::Wait(float seconds) {
    for (long frames = std::lround(seconds / app::kFixedFrame); frames > 0; --frames) Step();
}

CreatedObject& Stage::SpawnBrawler(const Vec3& position) {
    CreatedObject& brawler = _services->Resolve<model::IFactory<CreatedObject>>().Spawn(*_brawler, *_player);
    brawler.Object().SetPosition(position);
    return brawler;
}

std::vector<Ref<CreatedObject>> Stage::RaiseArmies(int size) {
    auto& registry = _services->Resolve<model::CreatedObjectsCollection>();
    std::vector<Ref<CreatedObject>> armies;
    for (int member = 0; member < size; ++member) {
        CreatedObject& brawler = *armies.emplace_back(SpawnBrawler(PlaceInArmies(member, size)));
        brawler.Health->UpdateHealthValues(kTooMuchHealth);
        if (IsBlue(member)) {
            brawler.Attack->ChangeTeamType(model::CreatedObjectTeamType::Blue);
            registry.AddBlueEntity(brawler);
        } else {
            brawler.Attack->ChangeTeamType(model::CreatedObjectTeamType::Red);
            registry.AddRedEntity(brawler);
        }
    }
    Wait(kSecondsToGrow);
    return armies;
}

}
