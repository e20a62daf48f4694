/*
 * Registers the scene controller, the advert start-up and the boot controller as single instances.
 * The scene controller is given a lifetime scope, which it marks as the parent of the scenes it
 * loads.
 */
#include "shell/scopes/BootLifetimeScope.h"

#include "services/adverts/AdInit.h"
#include "shell/scopes/BootController.h"
#include "shell/scopes/SceneController.h"

namespace shell {

void BootLifetimeScope::Configure(ContainerBuilder& builder) {
    builder.Register<SceneController, LifetimeScope>(Sharing::Single);
    builder.Register<services::AdInit, World>(Sharing::Single);
    builder.Register<BootController, SceneController>(Sharing::Single);
}

}
