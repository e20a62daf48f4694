#pragma once

#include "Prelude.h"
#include "platform/inject/Container.h"

namespace shell {

class LevelsScreen;
class SceneController;

/// Turns the clicks of a scene's level buttons into scene switches.
class LevelsPresenter : public Referable, public IStartable {
public:
    LevelsPresenter(LevelsScreen& levelsScreen, SceneController& sceneController);

    void Start() override;

private:
    void LoadLevel(int index);

    Ref<LevelsScreen> _levelsScreen;
    Ref<SceneController> _sceneController;
};

using MenuPresenter = LevelsPresenter;
using GamePresenter = LevelsPresenter;

}
