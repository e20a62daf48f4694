/*
 * Queues what is reported and replays it in order at BeginFrame, which first clears what belonged
 * to the last frame alone. Each Apply either takes its report or returns false, and then that
 * report and all behind it wait, so the order is kept. A report that waited comes first in the
 * next frame, when no finger or key has changed yet, and goes through. Down, up and down again for
 * one finger thus take three frames: Began, Ended, Began.
 */
#include "platform/device/Input.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace platform {
namespace {

constexpr float kAxisUnitsPerPixel = 0.1F;

}

std::vector<std::string> Input::PressedKeys() const {
    std::vector<std::string> pressed;
    // Both sets are sorted alike, which set_intersection needs. A key changes at most once a
    // frame, so one that changed and is held came down in this frame.
    std::ranges::set_intersection(_heldKeys, _changedKeys, std::back_inserter(pressed));
    return pressed;
}

bool Input::IsPrimaryPointerHeld() const {
    return IsKeyHeld(kMouseLeft) || IsKeyHeld(kMouseRight) || std::ranges::any_of(_fingers, &Finger::IsDown);
}

float Input::Axis(std::string_view name) const {
    const auto held = [this](std::string_view letter, std::string_view arrow) {
        return IsKeyHeld(letter) || IsKeyHeld(arrow) ? 1.0F : 0.0F;
    };
    if (name == "Horizontal") return held("D", "Right") - held("A", "Left");
    if (name == "Vertical") return held("W", "Up") - held("S", "Down");
    if (name == "Mouse X") return PointerMovement().x * kAxisUnitsPerPixel;
    if (name == "Mouse Y") return PointerMovement().y * kAxisUnitsPerPixel;
    throw std::invalid_argument(fmt::format("there is no input axis '{}'", name));
}

bool Input::WasButtonPressed(std::string_view name) const {
    if (name == "Jump") return WasKeyPressed("Space");
    throw std::invalid_argument(fmt::format("there is no input button '{}'", name));
}

void Input::ReportFingerDown(FingerId id, Vec2 position) { _reports.emplace_back(FingerDown{id, position}); }

void Input::ReportFingerMove(FingerId id, Vec2 position) { _reports.emplace_back(FingerMove{id, position}); }

void Input::ReportFingerUp(FingerId id) { _reports.emplace_back(FingerUp{id}); }

void Input::ReportKey(std::string_view key, bool down) { _reports.emplace_back(KeyChange{std::string(key), down}); }

void Input::ReportMouseMove(Vec2 position, Vec2 movement) { _reports.emplace_back(MouseMove{position, movement}); }

void Input::ReportWheel(float notches) { _reports.emplace_back(WheelTurn{notches}); }

void Input::ReportFocusLost() { _reports.emplace_back(FocusLost{}); }

void Input::BeginFrame() {
    // Has to come before the phases are reset, which would make lifted fingers look down again.
    std::erase_if(_fingers, [](const Finger& finger) { return !finger.IsDown(); });
    for (Finger& finger : _fingers) {
        finger.movement = Vec2(0);
        finger.phase = FingerPhase::Stationary;
    }
    _changedKeys.clear();
    _mouseMovement = Vec2(0);
    _wheelMovement = 0;
    _wasFocusLost = false;

    const auto apply = [this](const auto& report) { return Apply(report); };
    while (!_reports.empty() && std::visit(apply, _reports.front())) _reports.pop_front();
}

bool Input::Apply(const FingerDown& report) {
    // A repeated down is dropped, while a finger lifted in this frame must leave the list before
    // its id can begin again.
    if (const Finger* known = FindFinger(report.id)) return known->IsDown();
    _fingers.push_back({.id = report.id, .position = report.position});
    _isAtDesk = report.id == kMouseFinger;
    return true;
}

bool Input::Apply(const FingerMove& report) {
    Finger* finger = FindFinger(report.id);
    if (!finger || !finger->IsDown() || finger->position == report.position) return true;
    if (finger->phase == FingerPhase::Began) return false;
    finger->movement += report.position - finger->position;
    finger->position = report.position;
    finger->phase = FingerPhase::Moved;
    return true;
}

bool Input::Apply(const FingerUp& report) {
    Finger* finger = FindFinger(report.id);
    if (!finger || !finger->IsDown()) return true;
    if (finger->phase == FingerPhase::Began) return false;
    finger->phase = FingerPhase::Ended;
    return true;
}

bool Input::Apply(const KeyChange& report) {
    if (IsKeyHeld(report.key) == report.down) return true;
    // The insert fails if the key already changed in this frame, so a quick release waits and the
    // press is seen.
    if (!_changedKeys.insert(report.key).second) return false;

    if (report.down) {
        _heldKeys.insert(report.key);
        _isAtDesk = true;
    } else {
        _heldKeys.erase(report.key);
    }

    // The left button also drives the mouse finger. Its release is passed on even while the
    // pointer is captured, as the finger may have come down before the capture.
    if (report.key != kMouseLeft) return true;
    if (!report.down) return Apply(FingerUp{kMouseFinger});
    return _isPointerCaptured || Apply(FingerDown{kMouseFinger, _mousePosition});
}

bool Input::Apply(const MouseMove& report) {
    if (!_isPointerCaptured) {
        // Goes first: if the finger makes the report wait, nothing has been added yet, and the
        // retry does not count the movement twice.
        if (!Apply(FingerMove{kMouseFinger, report.position})) return false;
        _mousePosition = report.position;
    }
    _mouseMovement += report.movement;
    return true;
}

bool Input::Apply(const WheelTurn& report) {
    _wheelMovement += report.notches;
    return true;
}

bool Input::Apply(const FocusLost&) {
    const bool fingerJustBegan = std::ranges::count(_fingers, FingerPhase::Began, &Finger::phase) > 0;
    // A touch or key press gets its own frame before it is cancelled, and the swap below needs
    // _changedKeys to be empty.
    if (fingerJustBegan || !_changedKeys.empty()) return false;

    for (Finger& finger : _fingers) {
        if (finger.IsDown()) finger.phase = FingerPhase::Cancelled;
    }
    // Each held key becomes one that changed and is no longer held, which reads as released.
    _changedKeys.swap(_heldKeys);
    _wasFocusLost = true;
    return true;
}

Finger* Input::FindFinger(FingerId id) {
    // The pointer handed out is good only until _fingers gains or loses an element.
    const auto found = std::ranges::find(_fingers, id, &Finger::id);
    return found == _fingers.end() ? nullptr : &*found;
}

Vec2 Input::PointerMovement() const {
    Vec2 movement = _mouseMovement;
    for (const Finger& finger : _fingers) {
        // The mouse finger is left out because _mouseMovement already holds its movement.
        if (finger.id != kMouseFinger) movement += finger.movement;
    }
    return movement;
}

}
