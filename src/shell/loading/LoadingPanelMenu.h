#pragma once

#include "shell/loading/LoadingBar.h"

namespace shell {

/// Covers the menu while its bar fills, faster and faster.
class LoadingPanelMenu final : public LoadingBar {
public:
    static void Describe(Schema<LoadingPanelMenu>& schema);

private:
    void OnStart() override;
    void OnFrame() override;

    float _loadingSliderSpeed = 0;           // percent a second
    float _loadingSliderSpeedIncreaser = 0;  // and its gain each second
};

}
