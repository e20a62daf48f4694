#pragma once

#include <string>

#include "platform/device/Host.h"

namespace platform {

/// The machine that the game runs on.
class SystemHost final : public Host {
public:
    std::string Language() const override;
    /// Some network interface other than the loopback is connected. Nothing is sent to find out.
    bool IsNetworkReachable() const override;
    /// Nothing covers a window.
    CoveredEdges ScreenCover() const override { return {}; }
    void OpenLink(const std::string& address) override;
};

}
