/*
 * Drives a slider and its percentage text together; the slider itself holds the progress, so there
 * is no second copy to keep in step.
 */
#include "shell/loading/LoadingBar.h"

#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"

namespace shell {

void LoadingBar::Describe(Schema<LoadingBar>& schema) {
    schema.Field("_loadingSlider", &LoadingBar::_loadingSlider).Required();
    schema.Field("_loadingPercentText", &LoadingBar::_loadingPercentText).Required();
    schema.Check([](const LoadingBar& bar) {
        return bar._loadingSlider->MaxValue() < kFull ? "its slider must reach 100, or loading never ends" : "";
    });
}

float LoadingBar::Progress() const { return _loadingSlider->Value(); }

void LoadingBar::ShowProgress(float percent) {
    _loadingSlider->SetValue(percent);
    // Reads the value back from the slider and cuts off the fraction: 99.7 shows as 99%.
    _loadingPercentText->SetText(fmt::format("{}%", static_cast<int>(Progress())));
}

}
