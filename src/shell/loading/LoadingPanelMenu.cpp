/*
 * Advances the bar each frame from the progress the slider holds, and hides the panel in the frame
 * after it is full. The bar runs on time alone and measures no actual loading.
 */
#include "shell/loading/LoadingPanelMenu.h"

#include "platform/device/Preferences.h"

namespace shell {

void LoadingPanelMenu::Describe(Schema<LoadingPanelMenu>& schema) {
    schema.Base<LoadingBar>();
    schema.Field("_loadingSliderSpeed", &LoadingPanelMenu::_loadingSliderSpeed).Required().Above(0);
    schema.Field("_loadingSliderSpeedIncreaser", &LoadingPanelMenu::_loadingSliderSpeedIncreaser).AtLeast(0);
}

// Each visit to the menu allows one more interstitial after a first choice.
void LoadingPanelMenu::OnStart() { GetWorld().Get<Preferences>().DeleteKey("InterAfterSpawn"); }

void LoadingPanelMenu::OnFrame() {
    if (Progress() < kFull) {
        // The bar moves before the speed grows: at speed 20, gain 10 and a frame of 0.1 seconds,
        // it advances by 2 and the speed becomes 21.
        ShowProgress(Progress() + _loadingSliderSpeed * DeltaTime());
        _loadingSliderSpeed += _loadingSliderSpeedIncreaser * DeltaTime();
    } else {
        ShowProgress(kFull);
        Object().SetActive(false);
    }
}

}
