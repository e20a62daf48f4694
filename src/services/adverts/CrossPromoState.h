#pragma once

#include "Prelude.h"

namespace platform {
class RemoteConfig;
}

namespace services {

/// Fetches the timing of adverts from the remote configuration, and applies it. A failed fetch applies nothing.
class CrossPromoState final : public Component {
public:
    Task FetchDataAsync();

    // Named as their remote keys are. The numbers are seconds.
    int general_ad_delay_android = 20;
    int ad_timer_max_android = 45;
    bool need_ad_timer_android = true;
    int ad_timer_start_value_android = 25;
    bool need_banner_android = true;

private:
    void OnCreate() override { FetchDataAsync(); }

    Task FetchComplete(Task fetchTask);
    void ApplyValues(const RemoteConfig& remote);
};

}
