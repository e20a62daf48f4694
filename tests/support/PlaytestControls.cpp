/*
 * Plays through touches and keys, and judges the screen by the layout and hit test of the game's
 * own `Ui`. `Named` gives the candidates, `IsReachable` tells whether a touch on the middle would
 * land on one, and `Hold` scrolls to it, waits until it rests and puts a finger down. A frame may
 * destroy objects, so `Hold` and `ScrollTo` keep theirs in a `Ref` and test it again after
 * stepping.
 */
#include <algorithm>

#include "platform/device/Input.h"
#include "platform/device/KeyNames.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/Joystick.h"
#include "platform/ui/widgets/ScrollView.h"
#include "platform/ui/widgets/Text.h"
#include "support/Playtest.h"

namespace support {
namespace {

// Each `Hold` has this patience of its own: one by name may spend it waiting for the control to
// appear, and then again for it to come to rest.
constexpr int kPatienceFrames = 180;
constexpr float kRestingPixels = 2;  // a frame
constexpr int kMostSwipes = 30;
constexpr float kSwipeSeconds = 0.1F;

}

bool Playtest::IsShown(std::string_view name) {
    return std::ranges::any_of(Named(name), [this](const SceneObject* object) {
        const std::optional<Rect> rect = Get<Ui>().ScreenRectOf(*object);
        return rect && !rect->Intersection(Get<Device>().SafeArea()).IsEmpty();
    });
}

std::string Playtest::TextOf(std::string_view name) {
    const Text* text = Find(name).GetComponentInChildren<Text>();
    if (text == nullptr) Fail(fmt::format("'{}' has no text", name));
    return text->GetText();
}

void Playtest::ExpectTidyScreen() {
    Ui& ui = Get<Ui>();
    for (const Text* text : ui.OverflowingTexts()) {
        ADD_FAILURE() << text->Object().Path() << " has no room for '" << text->GetText() << "'";
    }
    const Rect screen{Vec2(-1), Get<Device>().ScreenSize() + Vec2(1)};  // a pixel to spare, for rounding
    const auto strips = Named("Banner/Strip");
    const auto shownStrip = std::ranges::find_if(
        strips, [&ui](const SceneObject* strip) { return strip->IsActive() && ui.ScreenRectOf(*strip).has_value(); });
    const SceneObject* banner = shownStrip != strips.end() ? *shownStrip : nullptr;
    for (Component* component : FindAll<Component>()) {
        if (component->As<PointerHandler>() == nullptr) continue;
        const SceneObject& control = component->Object();
        const std::optional<Rect> rect = ui.ScreenRectOf(control);
        if (!rect || rect->IsEmpty()) continue;
        if (rect->Intersection(screen) != *rect) ADD_FAILURE() << control.Path() << " reaches off the screen";

        // A field behind the whole screen, as the one that looks around, is under the banner by design.
        const Rect whole{Vec2(0), Get<Device>().ScreenSize()};
        if (banner == nullptr || &control == banner || rect->Intersection(whole) == whole) continue;
        const Rect covered = rect->Intersection(*ui.ScreenRectOf(*banner));
        if (covered.IsEmpty()) continue;
        // Only a banner that would take the touch counts as covering. If a control spans x from 0
        // to 100 and the banner from 60 to 200, the touch is tried at 80; a control that lies
        // above the banner there passes.
        const SceneObject* hit = ui.ControlAt((covered.min + covered.max) / 2.0F);
        if (hit != nullptr && (hit == banner || hit->IsUnder(*banner))) {
            ADD_FAILURE() << "the banner covers " << control.Path();
        }
    }
}

HeldFinger Playtest::Hold(std::string_view control) {
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
        if (SceneObject* reachable = Reachable(control)) return Hold(*reachable);
        // A control inside a scroll view may be out of reach just because it is scrolled away. It
        // is passed on at once, since the other `Hold` scrolls to it.
        for (SceneObject* object : Named(control)) {
            if (object->IsActive() && object->GetComponentInParent<ScrollView>() != nullptr) return Hold(*object);
        }
        Step();
    }
    // Patience is over: `Find` fails if the name does not exist, and otherwise the other `Hold`
    // tries once more and reports what is in the way.
    return Hold(Find(control));
}

HeldFinger Playtest::Hold(SceneObject& control) {
    // The path is copied now, because the message may be needed after the control is gone.
    const Ref<SceneObject> target = control;
    const std::string path = control.Path();
    for (int frame = 0; target && frame < kPatienceFrames; ++frame) {
        ScrollTo(*target);
        // The middle is compared across one frame, so a button that slides by 3 pixels a frame is
        // waited for. Without this the finger could come down where the control no longer is.
        const Vec2 before = MiddleOf(*target);
        Step();
        if (target && IsReachable(*target) && glm::distance(MiddleOf(*target), before) < kRestingPixels) {
            return {*this, _nextFinger++, MiddleOf(*target)};
        }
    }
    if (!target || !Get<Ui>().ScreenRectOf(*target)) Fail(fmt::format("{} is not shown", path));
    const SceneObject* hit = Get<Ui>().ControlAt(MiddleOf(*target));
    Fail(fmt::format("a finger on {} lands on {}", path, hit != nullptr ? hit->Path() : "nothing"));
}

void Playtest::HoldFor(std::string_view control, float seconds) {
    // It needs a name: a temporary would be lifted before the wait.
    const HeldFinger finger = Hold(control);
    Wait(seconds);
}

HeldFinger Playtest::PushJoystick(Vec2 direction) {
    SceneObject* joystick = nullptr;
    WaitUntil("a joystick can be reached", [&] {
        for (const Joystick* candidate : FindAll<Joystick>()) {
            if (IsReachable(candidate->Object())) joystick = &candidate->Object();
        }
        return joystick != nullptr;
    });
    // The stroke is half the joystick's size along the direction: for one of 200 by 200, {0, 1}
    // gives {0, 100}. The direction is normalized, so it must not be zero.
    const Vec2 toRim = glm::normalize(direction) * Get<Ui>().ScreenRectOf(*joystick).value().Size() / 2.0F;
    HeldFinger finger = Hold(*joystick);
    finger.MoveBy(toRim);
    return finger;
}

void Playtest::KeyDown(std::string_view key) {
    if (!IsKeyName(key)) Fail(fmt::format("there is no key '{}'", key));
    Get<Input>().ReportKey(key, true);
    Step();
}

void Playtest::KeyUp(std::string_view key) {
    Get<Input>().ReportKey(key, false);
    Step();
}

// With 0 seconds the key is still down for the one frame that `KeyDown` runs.
void Playtest::PressKey(std::string_view key, float seconds) {
    KeyDown(key);
    Wait(seconds);
    KeyUp(key);
}

SceneObject* Playtest::Reachable(std::string_view control) {
    for (SceneObject* object : Named(control)) {
        if (IsReachable(*object)) return object;
    }
    return nullptr;
}

std::vector<SceneObject*> Playtest::ReachableControls() {
    std::vector<SceneObject*> controls;
    for (const Canvas* canvas : FindAll<Canvas>()) {
        for (Component* component : canvas->Object().GetComponentsInChildren<Component>()) {
            SceneObject* object = &component->Object();
            if (component->As<PointerHandler>() == nullptr && component->As<DragHandler>() == nullptr) continue;
            // An object can carry several handlers; it is listed once.
            if (std::ranges::count(controls, object) == 0 && IsReachable(*object)) controls.push_back(object);
        }
    }
    return controls;
}

bool Playtest::IsReachable(const SceneObject& control) {
    if (!control.IsActive() || !Get<Ui>().ScreenRectOf(control)) return false;
    const Vec2 middle = MiddleOf(control);
    const SceneObject* hit = Get<Ui>().ControlAt(middle);
    // A touch that lands on something under the control counts as reaching it, such as the label
    // of a button. Anything else in front makes it unreachable, as does a middle outside the safe
    // area.
    return Get<Device>().SafeArea().Contains(middle) && hit != nullptr && hit->IsUnder(control);
}

Vec2 Playtest::MiddleOf(const SceneObject& control) {
    const Placement* placed = Get<Ui>().LastPlacement(control);
    return placed != nullptr ? placed->ScreenRect().Center() : Vec2(-1);
}

void Playtest::ScrollTo(const SceneObject& control) {
    const Ref<const SceneObject> target = control;
    const Ref<ScrollView> view = control.GetComponentInParent<ScrollView>();
    for (int swipe = 0; target && view && swipe < kMostSwipes; ++swipe) {
        // Gives up without failing; `Hold` tries again in the next frame, and reports if nothing
        // helps.
        if (!IsReachable(view->Object()) || Get<Ui>().LastPlacement(control) == nullptr) return;
        const Rect window = Get<Ui>().ScreenRectOf(view->Object()).value();
        if (window.Contains(MiddleOf(control))) return;

        const Vec2 reach = window.Size() / 2.0F;
        // At most half the window, so that a finger starting at the centre stays inside. With a
        // window from 0 to 400 and a control at 900, the way of -700 is cut to -200; if the
        // content follows the finger, three swipes bring the control to 300.
        const Vec2 stroke = glm::clamp(window.Center() - MiddleOf(control), -reach, reach);
        HeldFinger finger(*this, _nextFinger++, window.Center());
        finger.MoveBy(stroke, kSwipeSeconds);
        Wait(2 * kSwipeSeconds);  // at rest, so that letting go is no flick
    }
}

void Playtest::LookRoundOnArrival(std::string_view name) {
    Wait(1);
    // Untidiness is recorded without ending the test, so the picture is saved all the same.
    ExpectTidyScreen();
    const PixelSize size = _options.screenSize;
    Screenshot(fmt::format("{}-{}x{}", name, size.width, size.height));
}

}
