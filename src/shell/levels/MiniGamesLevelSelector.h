#pragma once

#include "shell/levels/SceneLevelLoader.h"

namespace shell {

/// Makes the level buttons below it load their scenes directly, without the scene controller.
class MiniGamesLevelSelector final : public SceneLevelLoader {
private:
    void OnStart() override;
};

}
