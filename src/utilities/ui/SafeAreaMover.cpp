/*
 * Fits a rectangle to the device's safe area by setting its anchors, and raises an event when the
 * resolution or orientation changes. Each instance adds itself to a shared list at its start and
 * fits its own rectangle once. After that only the first running instance in the list compares the
 * device with the last readings, which are shared too, and refits the whole list when the safe
 * area moves.
 */
#include "utilities/ui/SafeAreaMover.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/layout/UiRect.h"

namespace utilities {

void SafeAreaMover::Describe(Schema<SafeAreaMover>& schema) {
    schema.Field("_canvas", &SafeAreaMover::_canvas);
    schema.Field("_rectTransform", &SafeAreaMover::_rectTransform);
    schema.Field("_safeAreaTransform", &SafeAreaMover::_safeAreaTransform);
    schema.Check([](const SafeAreaMover& mover) {
        return mover._canvas || mover.GetComponent<Canvas>() != nullptr ? "" : "it needs a _canvas, or one beside it";
    });
}

void SafeAreaMover::OnStart() {
    _helpers.emplace_back(this);
    if (!_canvas) _canvas = GetComponent<Canvas>();
    if (!_rectTransform) _rectTransform = GetComponent<UiRect>();
    if (!_safeAreaTransform) _safeAreaTransform = Object().GetComponentInChildren<UiRect>();

    // Only the first instance to start takes these readings. A later one must not overwrite them,
    // or it could hide a change that the watcher has yet to see.
    if (!_screenChangeVarsInitialized) {
        const auto& device = GetWorld().Get<Device>();
        _lastOrientation = device.Orientation();
        _lastResolution = device.ScreenSize();
        _lastSafeArea = device.SafeArea();
        _screenChangeVarsInitialized = true;
    }
    ApplySafeArea();
}

void SafeAreaMover::OnFrame() {
    // The oldest that runs watches: one on a hidden screen gets no frames, and would leave every screen unfitted.
    const auto watcher = std::ranges::find_if(_helpers, [](const auto& helper) { return helper->IsRunning(); });
    if (*watcher != this) return;

    const auto& device = GetWorld().Get<Device>();
    if (Device::IsMobile() && device.Orientation() != _lastOrientation) {
        _lastOrientation = device.Orientation();
        // Noted here as well, so that a turn of the screen raises the event once and the size
        // check below finds nothing new.
        _lastResolution = device.ScreenSize();
        OnResolutionOrOrientationChanged.Raise();
    }
    if (device.SafeArea() != _lastSafeArea) {
        _lastSafeArea = device.SafeArea();
        for (const Ref<SafeAreaMover>& helper : _helpers) helper->ApplySafeArea();
    }
    if (device.ScreenSize() != _lastResolution) {
        _lastResolution = device.ScreenSize();
        OnResolutionOrOrientationChanged.Raise();
    }
}

// The next running instance in the list takes over the watch and goes on from the shared readings.
void SafeAreaMover::OnDestroy() { std::erase(_helpers, this); }

void SafeAreaMover::ApplySafeArea() {
    if (!_safeAreaTransform) return;
    const Rect safeArea = GetWorld().Get<Device>().SafeArea();
    const Vec2 canvasSize = _canvas->PixelRect().Size();
    // Anchors are fractions of the canvas: on one of 1000 by 2000 pixels, a safe area from (0,
    // 100) to (1000, 1900) gives (0, 0.05) to (1, 0.95).
    _safeAreaTransform->Anchor = {safeArea.min / canvasSize, safeArea.max / canvasSize};
}

}
