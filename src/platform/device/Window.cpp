/*
 * Owns SDL's video, the window and its GL context, and turns SDL events into calls on `Input`.
 * Construction runs in a fixed order: hints, video, GL attributes, window, context. Pointer
 * positions pass through `ToScreen`, which flips them to a bottom-left origin and undoes the
 * scaling and centring of the picture. A request to close is only remembered, for the owner to ask
 * about.
 */
#include "platform/device/Window.h"

#include <fmt/format.h>

#include <string_view>

#include "platform/device/Input.h"

namespace platform {
namespace {

constexpr int kColourBits = 8;

/// Left to itself SDL falls back to drawing off screen, and the player would wait for a window that never comes.
const char* DisplayDrivers() {
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
    if (Device::IsMobile()) return "android";
    // SDL tries the listed drivers from left to right, so X11 is preferred even under Wayland.
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

void AskForGles3() {
    // Asks SDL for a real OpenGL ES driver, where it might otherwise get an ES context from the
    // desktop GL library.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, kColourBits);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}

Window::Video::Video(bool onDisplay) {
    // Hints must be set before the video starts. Override priority is needed because an
    // SDL_VIDEODRIVER in the environment beats a hint of normal priority, even the "offscreen"
    // one.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, onDisplay ? DisplayDrivers() : "offscreen", SDL_HINT_OVERRIDE);
    // Off screen nobody reads events, so a signal must end the program itself instead of becoming one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, onDisplay ? "0" : "1");
    // With both translations off, one touch or click arrives as one kind of event and is not
    // reported twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw DeviceError(fmt::format("There is no display to open a window on ({})", SDL_GetError()));
    }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const DeviceOptions& options) : _screenSize(options.screenSize), _video(options.showWindow) {
    // The attributes need running video, which `_video` has started by now, and must be set before
    // the window is created.
    AskForGles3();
    _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   _screenSize.width, _screenSize.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    // One check covers both failures: without a window no context is tried, and SDL's error still
    // tells of the window.
    if (!_context) throw DeviceError(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));
    SDL_StopTextInput();  // or an input method may swallow held letter keys
}

void Window::MakeContextCurrent() { SDL_GL_MakeCurrent(_window.get(), _context.get()); }

PixelSize Window::SurfaceSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
}

void Window::Present(bool verticalSync) {
    const int interval = verticalSync ? 1 : 0;
    // The interval belongs to the current context, so this window's context must be current here.
    if (SDL_GL_GetSwapInterval() != interval) SDL_GL_SetSwapInterval(interval);
    SDL_GL_SwapWindow(_window.get());
}

void Window::SetKeepAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Window::SetPointerCaptured(bool captured) { SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE); }

void Window::PumpEvents(Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Report(event, input);
}

bool Window::IsMinimised() const { return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::Report(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_FINGERDOWN: input.ReportFingerDown(event.tfinger.fingerId, ToScreen(event.tfinger)); break;
        case SDL_FINGERMOTION: input.ReportFingerMove(event.tfinger.fingerId, ToScreen(event.tfinger)); break;
        case SDL_FINGERUP: input.ReportFingerUp(event.tfinger.fingerId); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Scancodes name physical keys, whatever the keyboard layout. Repeats of a held key
            // pass through too, as further key-down reports.
            input.ReportKey(SDL_GetScancodeName(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            // A movement is not a position: subtracting the mapped origin cancels the offset and
            // leaves scale and flip. With a 1600x900 screen in an 800x600 window, (10, 5) maps to
            // (20, 1040), the origin to (0, 1050), and the movement is (20, -10).
            input.ReportMouseMove(ToScreen(Vec2(event.motion.x, event.motion.y)),
                                  ToScreen(Vec2(event.motion.xrel, event.motion.yrel)) - ToScreen(Vec2(0)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so that the button is reported with the pointer already in
            // place.
            input.ReportMouseMove(ToScreen(Vec2(event.button.x, event.button.y)), Vec2(0));
            if (event.button.button == SDL_BUTTON_LEFT) input.ReportKey(kMouseLeft, event.button.state);
            if (event.button.button == SDL_BUTTON_RIGHT) input.ReportKey(kMouseRight, event.button.state);
            break;
        case SDL_MOUSEWHEEL: input.ReportWheel(event.wheel.preciseY); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReportFocusLost();
            break;
        case SDL_QUIT: _wasClosed = true; break;
        default: break;
    }
}

Vec2 Window::ToScreen(Vec2 windowPosition) const {
    const PixelSize size = WindowSize();
    // Mouse events use window units, so the window's size stands in for the surface's here; pixel
    // sizes would give wrong positions on a high-density display.
    return SurfaceToScreen({windowPosition.x, static_cast<float>(size.height) - windowPosition.y}, _screenSize, size);
}

Vec2 Window::ToScreen(const SDL_TouchFingerEvent& touch) const {
    const PixelSize size = WindowSize();
    // SDL gives touches as fractions of the window: (0.5, 0.25) in 800x600 is (400, 150) from the
    // top left.
    return ToScreen(Vec2(touch.x, touch.y) * Vec2(size.width, size.height));
}

PixelSize Window::WindowSize() const {
    PixelSize size;
    SDL_GetWindowSize(_window.get(), &size.width, &size.height);
    return size;
}

}
