/*
 * Answers questions about the screen from the options and the host, and opens the window only once
 * MakeContextCurrent is called. Until then the surface counts as being as large as the screen, and
 * presenting and pumping events do nothing. Both also do nothing when the options ask for no
 * visible window, so the background flag then changes only through SetInBackground.
 */
#include "platform/device/Device.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/Log.h"
#include "platform/device/Input.h"
#include "platform/device/Window.h"

namespace platform {
namespace {

constexpr std::array<std::string_view, 3> kLinkSchemes{"http://", "https://", "market://"};

constexpr std::array<std::pair<std::string_view, SystemLanguage>, 6> kLanguageCodes{{
    {"en", SystemLanguage::English},
    {"es", SystemLanguage::Spanish},
    {"fr", SystemLanguage::French},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"tr", SystemLanguage::Turkish},
}};

bool IsLink(std::string_view address) {
    const auto beginsAddress = [address](std::string_view scheme) { return address.starts_with(scheme); };
    // Taken as unsigned, so that bytes above 127 do not turn negative and count as control
    // characters.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' '; };
    return std::ranges::any_of(kLinkSchemes, beginsAddress) && std::ranges::none_of(address, isBlankOrControl);
}

}

Device::Device(DeviceOptions options, Host& host) : _options(std::move(options)), _host(host) {}

// Defined here because the header only declares Window, and unique_ptr needs the whole type to
// delete it.
Device::~Device() = default;

Rect Device::SafeArea() const {
    const CoveredEdges cover = _host.ScreenCover();
    // y counts from the bottom: with 40 pixels covered at the top of 1280 x 720, the corners are
    // (0, 0) and (1280, 680).
    return {Vec2(cover.left, cover.bottom), ScreenSize() - Vec2(cover.right, cover.top)};
}

ScreenOrientation Device::Orientation() const {
    return ScreenWidth() >= ScreenHeight() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

bool Device::IsMobile() {
#ifdef __ANDROID__
    return true;
#else
    return false;
#endif
}

void Device::MakeContextCurrent() {
    // If the constructor throws, _window stays empty and the next call tries again.
    if (!_window) _window = std::make_unique<Window>(_options);
    _window->MakeContextCurrent();
}

PixelSize Device::SurfaceSize() const { return _window ? _window->SurfaceSize() : _options.screenSize; }

void Device::Present() {
    if (!_window || !_options.showWindow) return;
    _window->SetKeepAwake(KeepAwake);
    _window->Present(VerticalSync);
}

void Device::PumpEvents(Input& input) {
    if (!_window || !_options.showWindow) return;
    _window->SetPointerCaptured(input.IsPointerCaptured());
    _window->PumpEvents(input);
    SetInBackground(_window->IsMinimised());
    if (_window->WasClosed()) Quit();
}

SystemLanguage Device::Language() const {
    const std::string locale = _options.language.empty() ? _host.Language() : _options.language;
    // "pt-BR" and "pt_BR" both become "pt"; without a separator, npos keeps the whole string.
    const std::string code = locale.substr(0, locale.find_first_of("-_"));
    for (const auto& [knownCode, language] : kLanguageCodes) {
        if (code == knownCode) return language;
    }
    return SystemLanguage::Other;
}

void Device::OpenLink(std::string_view address) {
    if (IsLink(address)) {
        _host.OpenLink(std::string(address));
    } else {
        LogWarning("Refused to open '{}': it is not an http, https or market address", address);
    }
}

}
