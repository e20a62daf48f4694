#pragma once

#include <SDL.h>

#include <memory>

#include "platform/core/Math.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"

namespace platform {

class Input;

/// The SDL window, shown or off screen, with its GL context. Private to this folder.
class Window {
public:
    /// Throws `DeviceError`.
    explicit Window(const DeviceOptions& options);

    void MakeContextCurrent();
    PixelSize SurfaceSize() const;
    void Present(bool verticalSync);

    void SetKeepAwake(bool keepAwake);
    void SetPointerCaptured(bool captured);

    void PumpEvents(Input& input);
    bool IsMinimised() const;
    bool WasClosed() const { return _wasClosed; }

private:
    /// Keeps SDL's video running for as long as the window needs it.
    struct Video {
        explicit Video(bool onDisplay);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Report(const SDL_Event& event, Input& input);
    /// Window coordinates start at the top left, and may be coarser than the surface's pixels.
    Vec2 ToScreen(Vec2 windowPosition) const;
    Vec2 ToScreen(const SDL_TouchFingerEvent& touch) const;
    PixelSize WindowSize() const;

    PixelSize _screenSize;
    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
    bool _wasClosed = false;
};

}
