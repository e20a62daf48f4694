#pragma once

#include "Prelude.h"
#include "platform/device/Device.h"

namespace shell {

/// Keeps the button of the Russian-speaking community to Russian systems.
class TelegramButton final : public Component {
private:
    void OnCreate() override {
        if (GetWorld().Get<Device>().Language() != SystemLanguage::Russian) Object().SetActive(false);
    }
};

}
