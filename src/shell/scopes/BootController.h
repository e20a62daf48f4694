#pragma once

#include "Prelude.h"
#include "platform/inject/Container.h"

namespace shell {

class SceneController;

/// The boot scope's last entry point: it leaves for the first scene.
class BootController final : public IStartable {
public:
    explicit BootController(SceneController& sceneController);

    /// The menu, unless the command line names another scene.
    int FirstSceneIndex = 1;

    void Start() override;

private:
    Ref<SceneController> _sceneController;
};

}
