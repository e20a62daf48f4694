/*
 * Subscribes each level button it finds to a direct scene load, and reports one analytics event at
 * start.
 */
#include "shell/levels/MiniGamesLevelSelector.h"

#include "services/analytics/AnalyticsEventManager.h"
#include "shell/levels/LevelButton.h"

namespace shell {

void MiniGamesLevelSelector::OnStart() {
    // Collects again after the pass at creation, so that buttons added in between are wired too.
    CollectButtons();
    for (const Ref<LevelButton>& button : LevelButtons()) {
        button->OnClick.Subscribe(*this, [this, button] { GetWorld().Scenes().Load(button->SceneIndex); });
    }
    services::AnalyticsEventManager::OnEvent("MapSelected", "whatMap", "Play");
}

}
