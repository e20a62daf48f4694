/*
 * Starts the first scene switch through the scene controller, and does not wait for it to finish.
 */
#include "shell/scopes/BootController.h"

#include "shell/scopes/SceneController.h"

namespace shell {

BootController::BootController(SceneController& sceneController) : _sceneController(sceneController) {}

void BootController::Start() { _sceneController->LoadSceneAsync(FirstSceneIndex); }

}
