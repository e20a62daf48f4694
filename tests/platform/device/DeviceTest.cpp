/*
 * Tests the device layer against a fake host that records opened links and supplies a language,
 * and checks how the fixed-shape screen is fitted into windows of other shapes.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/device/Device.h"
#include "support/FakeHost.h"

namespace platform {
namespace {

TEST(Device, OpensOnlyWebAndStoreAddresses) {
    support::FakeHost host;
    Device device({}, host);
    const std::vector<std::string> good{"http://example.org", "https://example.org/?a=1&b=$(x)",
                                        "market://details?id=a"};
    for (const std::string& address : good) device.OpenLink(address);
    // The last two have a permitted scheme but contain a space or a line break, and are refused
    // for that.
    for (const char* address : {"", "file:///etc/passwd", "--help", "javascript:a", "https://a b", "https://a\nb"}) {
        device.OpenLink(address);
    }
    EXPECT_EQ(host.openedLinks, good);
}

TEST(Device, TheLanguageIsTheHostsUnlessOneStandsIn) {
    support::FakeHost host;
    // The region after the underscore is ignored, and a language without its own enumerator
    // becomes Other.
    for (const auto& [code, language] : {std::pair{"ru", SystemLanguage::Russian},
                                         {"pt_BR", SystemLanguage::Portuguese},
                                         {"de", SystemLanguage::Other}}) {
        host.language = code;
        EXPECT_EQ(Device({}, host).Language(), language) << code;
    }
    DeviceOptions options;
    options.language = "tr";
    EXPECT_EQ(Device(options, host).Language(), SystemLanguage::Turkish);
}

TEST(Device, AWindowOfAnyShapeShowsTheWholeScreenAroundItsCentre) {
    const PixelSize screen{1280, 720};
    // The picture keeps its 16:9 shape and is centred. In 2400x1080 it is 1080 * 16 / 9 = 1920
    // wide, leaving (2400 - 1920) / 2 = 240 on each side. In a 1x1 window the height must not fall
    // to zero.
    const std::pair<PixelSize, PixelRect> cases[] = {
        {{1920, 1080}, {0, 0, 1920, 1080}},
        {{2400, 1080}, {240, 0, 1920, 1080}},
        {{640, 1000}, {0, 320, 640, 360}},
        {{1, 1}, {0, 0, 1, 1}},
    };
    for (const auto& [window, shown] : cases) {
        EXPECT_EQ(FitScreen(screen, window), shown) << window.width;
        EXPECT_EQ(SurfaceToScreen(Vec2(window.width, window.height) / 2.0F, screen, window), Vec2(640, 360));
    }
}

}
}
