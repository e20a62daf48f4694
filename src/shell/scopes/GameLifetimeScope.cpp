/*
 * Builds the container of a game scene from components found in the scene, settings held by an
 * asset, and services that the container makes. The object factory draws on all of these and is
 * offered under its interface. The presenter also needs a SceneController, which is not registered
 * here and has to come from the parent scope. Once the container is built, the player's hierarchy
 * is injected from it.
 */
#include "shell/scopes/GameLifetimeScope.h"

#include "creatures/combat/BotsSettings.h"
#include "model/CreatedObjectsCollection.h"
#include "model/spawner/CreatedObjectFactory.h"
#include "model/spawner/FactorySettings.h"
#include "player/movement/PlayerMovement.h"
#include "player/portals/Portal.h"
#include "services/adverts/Ads.h"
#include "shell/levels/LevelsScreen.h"
#include "shell/scopes/LevelsPresenter.h"
#include "shell/scopes/SceneController.h"

namespace shell {

using creatures::BotsSettings;
using model::CreatedObjectFactory;
using model::CreatedObjectsCollection;
using model::FactorySettings;

void GameLifetimeScope::Describe(Schema<GameLifetimeScope>& schema) {
    schema.Base<LifetimeScope>();
    schema.Field("factorySettingsSo", &GameLifetimeScope::factorySettingsSo).Required();
}

void GameLifetimeScope::Configure(ContainerBuilder& builder) {
    builder.RegisterComponentInScene<LevelsScreen>();
    builder.RegisterComponentInScene<services::Ads>();
    builder.Register<CreatedObjectsCollection>(Sharing::Single);
    // Registers the settings held inside the asset, not the asset itself; the factory below asks
    // for that type.
    builder.RegisterInstance(factorySettingsSo->FactorySettings);
    builder.RegisterComponentInScene<BotsSettings>();
    builder
        .Register<CreatedObjectFactory, World, const FactorySettings, CreatedObjectsCollection, BotsSettings,
                  Container>(Sharing::Single)
        .As<model::IFactory<model::CreatedObject>>();
    builder.Register<GamePresenter, LevelsScreen, SceneController>(Sharing::PerScope);
    // Injection waits for the finished container, so the Portal registered after this line is
    // available to the player too.
    builder.AfterBuild([this](Container& container) { InjectPlayer(container); });
    builder.RegisterComponentInScene<player::Portal>();
}

void GameLifetimeScope::InjectPlayer(Container& container) const {
    const Scene& scene = Object().GetScene();
    const auto* movement = scene.FindComponent<player::PlayerMovement>();
    // A scene without a PlayerMovement fails here, with its name in the error, before anything is
    // injected.
    if (movement == nullptr) throw std::logic_error("the scene " + scene.Name() + " has no player");
    container.InjectHierarchy(movement->Object());
}

}
