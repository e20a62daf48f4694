#pragma once

#include <string>
#include <vector>

#include "platform/device/Host.h"

namespace support {

/// An operating system that answers as the test says, and only notes the links that it is asked to open.
class FakeHost final : public platform::Host {
public:
    std::string Language() const override { return language; }
    bool IsNetworkReachable() const override { return isOnline; }
    platform::CoveredEdges ScreenCover() const override { return cover; }
    void OpenLink(const std::string& address) override { openedLinks.push_back(address); }

    std::string language = "en";
    bool isOnline = true;
    platform::CoveredEdges cover;
    std::vector<std::string> openedLinks;
};

}
