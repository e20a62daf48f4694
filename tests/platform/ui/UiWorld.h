/*
 * Gives interface tests a world, a canvas built from YAML and simple gestures to use on it. A
 * gesture reports to Input and then steps the world, so the controls have been told by the time it
 * returns. Show comes first, because finding an object by name starts from the canvas it builds.
 * PointerLog is the listener that tests attach to a control to learn what reached it.
 */
#pragma once

#include <fmt/format.h>

#include "platform/device/Input.h"
#include "platform/ui/Ui.h"
#include "support/TestWorld.h"

namespace support {

/// A world with one canvas. Each gesture takes a frame.
class UiWorld : public testing::Test {
protected:
    /// `children` is a YAML list of objects.
    void Show(std::string_view children) {
        // Builds a further canvas and leaves an earlier one in place; a test that wants it gone
        // destroys it. Names are looked up in the newest one.
        canvas = world.Build(fmt::format("components: [Canvas]\nchildren:\n{}", children));
        world.Step();
    }

    SceneObject& Named(std::string_view name) { return *Ref<SceneObject>(canvas->Find(name)); }
    // An object that is hidden or clipped away has no rectangle and gives Rect{}, so MiddleOf is
    // no useful target for it.
    Rect RectOf(std::string_view name) { return ui.ScreenRectOf(Named(name)).value_or(Rect{}); }
    Vec2 MiddleOf(std::string_view name) { return RectOf(name).Center(); }

    void Down(Vec2 position, FingerId finger = 0) {
        input.ReportFingerDown(finger, position);
        world.Step();
    }
    void Move(Vec2 position, FingerId finger = 0) {
        input.ReportFingerMove(finger, position);
        world.Step();
    }
    void Up(FingerId finger = 0) {
        input.ReportFingerUp(finger);
        world.Step();
    }
    void Tap(Vec2 position) {
        Down(position);
        Up();
    }
    void Key(std::string_view key, bool down) {
        input.ReportKey(key, down);
        world.Step();
    }

    // Must stay above ui and input, which are references taken from it.
    TestWorld world;
    Ui& ui = world->Get<Ui>();
    Input& input = world->Get<Input>();
    Ref<SceneObject> canvas;
};

/// Writes down what a control is told: d for down, u for up, c for click.
class PointerLog final : public Component, public PointerHandler {
public:
    std::string heard;
    // Set on the press alone. Tests read later movement through it, since the event follows its
    // finger.
    PointerEvent last;

    void OnPointerDown(const PointerEvent& event) override {
        heard += 'd';
        last = event;
    }
    void OnPointerUp(const PointerEvent&) override { heard += 'u'; }
    void OnPointerClick(const PointerEvent&) override { heard += 'c'; }
};

}

namespace platform {

// Has to be in Rect's own namespace for googletest to find it when a comparison fails.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

}
