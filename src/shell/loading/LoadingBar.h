#pragma once

#include "Prelude.h"

namespace platform {
class Slider;
class Text;
}

namespace shell {

/// What both loading panels have: a bar from 0 to 100, and its percentage in words.
class LoadingBar : public Component {
public:
    static void Describe(Schema<LoadingBar>& schema);

protected:
    static constexpr float kFull = 100;

    float Progress() const;
    void ShowProgress(float percent);

private:
    Ref<Slider> _loadingSlider;
    Ref<Text> _loadingPercentText;
};

}
