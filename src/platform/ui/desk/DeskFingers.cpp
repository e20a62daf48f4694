/*
 * Plays keyboard and mouse input as extra fingers on the pointer router. Update runs once for each
 * routing of pointers: it looks around, pushes the joystick, follows the keys already held,
 * presses new ones and turns the wheel. Look and joystick have fixed finger ids, while each key
 * press takes a fresh one. The router decides what a finger holds, so HeldBy is asked afresh
 * instead of being remembered here.
 */
#include "platform/ui/desk/DeskFingers.h"

#include <algorithm>
#include <utility>

#include "platform/ui/desk/KeyBinding.h"
#include "platform/ui/desk/MouseLook.h"
#include "platform/ui/pointer/HitTest.h"
#include "platform/ui/widgets/Joystick.h"
#include "platform/ui/widgets/ScrollView.h"

namespace platform {
namespace {

Vec2 Middle(const Placement& placed) { return placed.ToScreen(placed.area.Center()); }

/// The topmost placement whose object carries a `T`, and that passes `test`.
template <class T>
const Placement* Topmost(const Placements& placements, auto test) {
    const auto& all = placements.All();
    // Searches backwards because later placements are drawn over earlier ones.
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const Placement& placed) {
        // The test runs last, so it may rely on the object carrying a T.
        return placed.IsLive() && Handles<T>(*placed.object) && test(placed);
    });
    return found != all.rend() ? &*found : nullptr;
}

}

void DeskFingers::Update() {
    Look();
    PushJoystick();
    // Held keys are followed before new ones are pressed, so a new press is neither moved nor
    // lifted in the same update. Even a quick tap is held until the next one.
    FollowHeldKeys();
    PressKeys();
    TurnWheel();
}

/// The button looks for a field for as long as it is held, so that a field hidden for a moment is taken up again.
void DeskFingers::Look() {
    if (!_input.IsKeyHeld(kMouseRight)) {
        _router.Cancel(kLookFinger);
    } else if (_router.HeldBy(kLookFinger) != nullptr) {
        _router.Move(kLookFinger, _input.MousePosition(), _input.MouseMovement());
    } else if (const Placement* field = Topmost<MouseLook>(_placements, [](const Placement&) { return true; })) {
        _router.Press(kLookFinger, _input.MousePosition(), *field->object);
    }
    // Only a change is passed on, which leaves alone a pointer that the game itself has captured.
    const bool isLooking = _router.HeldBy(kLookFinger) != nullptr;
    if (std::exchange(_wasLooking, isLooking) != isLooking) _input.SetPointerCaptured(isLooking);
}

void DeskFingers::PushJoystick() {
    const Vec2 push{_input.Axis("Horizontal"), _input.Axis("Vertical")};
    const auto uncovered = [this](const Placement& placed) { return IsUncovered(placed); };
    // A push near zero selects no stick, which also keeps normalize below from dividing by zero.
    const Placement* stick = IsNearZero(push) ? nullptr : Topmost<Joystick>(_placements, uncovered);
    // Lets go when the push ends, or when a different stick has become the topmost. In the second
    // case the new one is pressed further down.
    if (stick == nullptr || stick->object != _router.HeldBy(kJoystickFinger)) _router.Cancel(kJoystickFinger);
    if (stick == nullptr) return;

    // Only the direction counts, not the strength. On a stick of 200 by 200, a push of (1, 1)
    // lands about 70.7 units right of and above the centre, as far out as a straight push.
    const Vec2 rim = stick->ToScreen(stick->area.Center() + glm::normalize(push) * stick->area.Size() / 2.0F);
    if (_router.HeldBy(kJoystickFinger) == nullptr) {
        _router.Press(kJoystickFinger, rim, *stick->object);
    } else {
        // The router wants the movement as well as the position, hence the rim remembered from the
        // last update.
        _router.Move(kJoystickFinger, rim, rim - _joystickFingerPosition);
    }
    _joystickFingerPosition = rim;
}

/// A key's finger stays on the middle of its control, and reports the mouse's movement as its own.
void DeskFingers::FollowHeldKeys() {
    for (const HeldKey& held : _heldKeys) {
        const Placement* placed = PlacementHeldBy(held.finger);
        if (placed == nullptr) continue;
        _router.Move(held.finger, Middle(*placed), _input.MouseMovement());
        // Cancelling comes before lifting, so that a key which goes up because the focus was lost
        // ends as cancelled.
        if (_input.WasFocusLost()) _router.Cancel(held.finger);
        if (!_input.IsKeyHeld(held.key)) _router.Lift(held.finger);
    }
    // Also forgets keys whose control was released by other means, for instance because it was
    // hidden.
    std::erase_if(_heldKeys, [this](const HeldKey& held) { return _router.HeldBy(held.finger) == nullptr; });
}

void DeskFingers::PressKeys() {
    for (const std::string& key : _input.PressedKeys()) {
        // The left button acts as a key only while the pointer is captured. With a free pointer it
        // is no key press.
        if (key == kMouseLeft && !_input.IsPointerCaptured()) continue;
        const Placement* control = Topmost<KeyBinding>(_placements, [&](const Placement& placed) {
            // The key is compared first, so the hit test runs only for controls bound to it.
            return std::ranges::count(placed.object->Require<KeyBinding>().Keys(), key) > 0 && IsUncovered(placed);
        });
        if (control == nullptr) continue;
        // Ids count down from just below the joystick's, so they never meet the look or joystick
        // finger, and two held keys never share one.
        _heldKeys.push_back({key, _nextKeyFinger--});
        _router.Press(_heldKeys.back().finger, Middle(*control), *control->object);
    }
}

void DeskFingers::TurnWheel() {
    if (_input.WheelMovement() == 0) return;
    const SceneObject* hit = HitTest(_placements, _input.MousePosition());
    // The wheel goes to the closest scroll view at or above the object under the mouse.
    auto* scrollView = hit != nullptr ? hit->GetComponentInParent<ScrollView>() : nullptr;
    if (scrollView != nullptr) scrollView->TurnWheel(_input.WheelMovement());
}

bool DeskFingers::IsUncovered(const Placement& placed) const {
    const SceneObject* hit = HitTest(_placements, Middle(placed));
    // A hit on a child counts too, so a button is not covered by its own label. Only the middle is
    // tested: a control covered at its edges still passes.
    return hit != nullptr && hit->IsUnder(*placed.object);
}

const Placement* DeskFingers::PlacementHeldBy(FingerId finger) const {
    const SceneObject* control = _router.HeldBy(finger);
    // Null means either that the finger holds nothing or that its control was not in the last
    // layout.
    return control != nullptr ? _placements.Find(*control) : nullptr;
}

}
