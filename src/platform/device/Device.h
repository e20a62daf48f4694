#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Bounds.h"
#include "platform/core/Math.h"
#include "platform/device/Host.h"
#include "platform/device/Screen.h"

namespace platform {

class Input;
class Window;

enum class SystemLanguage { English, French, Portuguese, Russian, Spanish, Turkish, Other };
enum class ScreenOrientation { Landscape, Portrait };

struct DeviceOptions {
    PixelSize screenSize{1280, 720};
    /// Without a window the picture is drawn off screen, and no display is needed.
    bool showWindow = false;
    std::string title;
    std::string appVersion;
    /// A code such as "ru" that stands in for the host's language.
    std::string language;
};

/// There is no display, or no OpenGL ES 3.0. The message is meant for the player.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The phone, or the desktop that stands in for one.
///
/// The screen keeps one size for the whole run, so a screen point worked out once stays true. A window of another
/// size shows that screen scaled, in its `Viewport`. No window or GL context exists until something is drawn.
class Device {
public:
    Device(DeviceOptions options, Host& host);
    ~Device();

    int ScreenWidth() const { return _options.screenSize.width; }
    int ScreenHeight() const { return _options.screenSize.height; }
    Vec2 ScreenSize() const { return {ScreenWidth(), ScreenHeight()}; }
    /// Where the crosshair is: the integer halves of the screen size.
    Vec2 ScreenCentre() const { return {ScreenWidth() / 2, ScreenHeight() / 2}; }
    /// The part of the screen that no notch or system bar covers. A window has none of those.
    Rect SafeArea() const;
    ScreenOrientation Orientation() const;
    static bool IsMobile();

    /// Opens the window if need be, and makes its OpenGL ES 3.0 context current. Throws `DeviceError`.
    /// The default framebuffer has colour only.
    void MakeContextCurrent();
    /// The size of the default framebuffer.
    PixelSize SurfaceSize() const;
    /// Where in the default framebuffer the screen is to be drawn. What is left around it should be cleared.
    PixelRect Viewport() const { return FitScreen(_options.screenSize, SurfaceSize()); }
    void Present();

    /// Reports to `input` what happened in the window since the last call.
    void PumpEvents(Input& input);
    /// True while the window is minimised.
    bool IsInBackground() const { return _isInBackground; }
    void SetInBackground(bool inBackground) { _isInBackground = inBackground; }
    /// Ends the game after this frame.
    void Quit() { _isQuitting = true; }
    bool IsQuitting() const { return _isQuitting; }

    SystemLanguage Language() const;
    bool IsNetworkReachable() const { return _host.IsNetworkReachable(); }
    /// Opens an http, https or market address. Anything else is refused with a warning.
    void OpenLink(std::string_view address);
    const std::string& AppVersion() const { return _options.appVersion; }

    bool KeepAwake = false;
    bool VerticalSync = true;
    /// Frames a second that the main loop does not exceed.
    int TargetFrameRate = 60;

private:
    DeviceOptions _options;
    Host& _host;
    std::unique_ptr<Window> _window;
    bool _isInBackground = false;
    bool _isQuitting = false;
};

}
