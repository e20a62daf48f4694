/*
 * Shows a banner that changes game on a timer and whenever a scene is ready. _shown tells whether
 * it is visible, so a hidden banner stays hidden through a scene change.
 */
#include "platform/outside/adverts/HouseBanner.h"

#include "platform/outside/adverts/AdvertStage.h"
#include "platform/scene/World.h"

namespace platform {

HouseBanner::HouseBanner(AdvertStage& stage) : WorldMember(stage.GetWorld()), _stage(stage) {
    GetWorld().Scenes().OnSceneReady.Subscribe(*this, [this](Scene&) {
        if (_shown) ShowNextGame();
    });
}

void HouseBanner::SetVisible(bool visible) {
    if (!visible) {
        TakeDown();
    } else if (!_shown) {
        ShowNextGame();
    }
}

void HouseBanner::ShowNextGame() {
    // Also cancels the pending change, so a new scene starts the full time afresh instead of
    // adding a second timer.
    TakeDown();
    _shown = _stage->PutUpBanner();
    _change = CallAfter(*this, _stage->BannerSeconds(), [this] { ShowNextGame(); });
}

void HouseBanner::TakeDown() {
    _change.Cancel();
    if (_shown) _shown->Destroy();
    _shown = nullptr;
}

}
