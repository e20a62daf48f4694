/*
 * Subscribes to the buttons that the LevelsScreen has gathered and passes the clicked one's scene
 * index to the scene controller. The screen must have finished gathering before Start runs.
 */
#include "shell/scopes/LevelsPresenter.h"

#include "shell/levels/LevelButton.h"
#include "shell/levels/LevelsScreen.h"
#include "shell/scopes/SceneController.h"

namespace shell {

LevelsPresenter::LevelsPresenter(LevelsScreen& levelsScreen, SceneController& sceneController)
    : _levelsScreen(levelsScreen), _sceneController(sceneController) {}

void LevelsPresenter::Start() {
    for (const Ref<LevelButton>& button : _levelsScreen->LevelButtons()) {
        // The index is read at the click, not here, so the reload button can set its own just
        // before.
        button->OnClick.Subscribe(*this, [this, button] { LoadLevel(button->SceneIndex); });
    }
}

void LevelsPresenter::LoadLevel(int index) { _sceneController->LoadSceneAsync(index); }

}
