/*
 * Registers the menu's level screen, the presenter that wires its buttons, and the adverts
 * component; the scene controller has to come from the parent scope.
 */
#include "shell/scopes/MenuLifetimeScope.h"

#include "services/adverts/Ads.h"
#include "shell/levels/LevelsScreen.h"
#include "shell/scopes/LevelsPresenter.h"
#include "shell/scopes/SceneController.h"

namespace shell {

void MenuLifetimeScope::Configure(ContainerBuilder& builder) {
    builder.RegisterComponentInScene<LevelsScreen>();
    builder.Register<MenuPresenter, LevelsScreen, SceneController>(Sharing::PerScope);
    builder.RegisterComponentInScene<services::Ads>();
}

}
