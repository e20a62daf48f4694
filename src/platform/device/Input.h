#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/device/Finger.h"

namespace platform {

/// The mouse's buttons are keys, under these names.
inline constexpr std::string_view kMouseLeft = "MouseLeft";
inline constexpr std::string_view kMouseRight = "MouseRight";

/// What fingers, mouse and keys do in this frame.
///
/// The window, or a test, reports changes at any time, and they show from the next `BeginFrame`. A finger or key
/// changes between up and down at most once a frame, so that even the shortest tap is seen held for one frame.
/// Keys are named by their place on a US keyboard: "W", "1", "Space", "Tab", "Left Shift", "Escape", "Up".
class Input {
public:
    /// In the order in which they came down. A lifted finger stays listed for the frame of its lifting.
    /// The mouse is one of them while its left button is down, unless the pointer is captured.
    const std::vector<Finger>& Fingers() const { return _fingers; }

    bool IsKeyHeld(std::string_view key) const { return _heldKeys.contains(key); }
    bool WasKeyPressed(std::string_view key) const { return IsKeyHeld(key) && _changedKeys.contains(key); }
    bool WasKeyReleased(std::string_view key) const { return !IsKeyHeld(key) && _changedKeys.contains(key); }
    /// The keys that came down in this frame.
    std::vector<std::string> PressedKeys() const;
    /// Whether the keys that were released in this frame were let go by the window, and not by the player.
    bool WasFocusLost() const { return _wasFocusLost; }

    Vec2 MousePosition() const { return _mousePosition; }
    /// Screen pixels moved in this frame, also while the pointer is captured.
    Vec2 MouseMovement() const { return _mouseMovement; }
    /// Notches turned in this frame; positive is away from the player.
    float WheelMovement() const { return _wheelMovement; }
    /// False from the first touch until the mouse or a key is used again: key hints are of no use on a touch screen.
    bool IsAtDesk() const { return _isAtDesk; }

    /// A finger is anywhere on the screen, or a mouse button is down.
    bool IsPrimaryPointerHeld() const;
    /// "Horizontal" and "Vertical" are -1, 0 or 1, from W A S D and the arrows. "Mouse X" and "Mouse Y" are a tenth
    /// of the pixels that mouse and fingers moved in this frame. Any other name throws.
    float Axis(std::string_view name) const;
    /// "Jump" is the one named button. Any other name throws.
    bool WasButtonPressed(std::string_view name) const;

    /// A captured pointer is hidden and stays in place, while its movement is still reported, without limit.
    void SetPointerCaptured(bool captured) { _isPointerCaptured = captured; }
    bool IsPointerCaptured() const { return _isPointerCaptured; }

    void ReportFingerDown(FingerId id, Vec2 position);
    void ReportFingerMove(FingerId id, Vec2 position);
    void ReportFingerUp(FingerId id);
    void ReportKey(std::string_view key, bool down);
    void ReportMouseMove(Vec2 position, Vec2 movement);
    void ReportWheel(float notches);
    /// Cancels every finger and releases every key.
    void ReportFocusLost();

    void BeginFrame();

private:
    struct FingerDown {
        FingerId id;
        Vec2 position;
    };
    struct FingerMove {
        FingerId id;
        Vec2 position;
    };
    struct FingerUp {
        FingerId id;
    };
    struct KeyChange {
        std::string key;
        bool down;
    };
    struct MouseMove {
        Vec2 position;
        Vec2 movement;
    };
    struct WheelTurn {
        float notches;
    };
    struct FocusLost {};
    using Report = std::variant<FingerDown, FingerMove, FingerUp, KeyChange, MouseMove, WheelTurn, FocusLost>;
    using KeySet = std::set<std::string, std::less<>>;

    /// Each returns false when the report has to wait for the next frame.
    bool Apply(const FingerDown& report);
    bool Apply(const FingerMove& report);
    bool Apply(const FingerUp& report);
    bool Apply(const KeyChange& report);
    bool Apply(const MouseMove& report);
    bool Apply(const WheelTurn& report);
    bool Apply(const FocusLost& report);

    Finger* FindFinger(FingerId id);
    Vec2 PointerMovement() const;

    std::deque<Report> _reports;
    std::vector<Finger> _fingers;
    KeySet _heldKeys;
    KeySet _changedKeys;
    Vec2 _mousePosition{0};
    Vec2 _mouseMovement{0};
    float _wheelMovement = 0;
    bool _wasFocusLost = false;
    bool _isAtDesk = true;
    bool _isPointerCaptured = false;
};

}
