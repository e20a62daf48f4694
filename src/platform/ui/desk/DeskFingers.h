#pragma once

#include <string>
#include <vector>

#include "platform/device/Input.h"
#include "platform/ui/pointer/PointerRouter.h"

namespace platform {

/// Turns keys, the right mouse button and the wheel into what fingers would do, so that controls need not know of them.
class DeskFingers {
public:
    DeskFingers(Input& input, const Placements& placements, PointerRouter& router)
        : _input(input), _placements(placements), _router(router) {}

    void Update();

private:
    struct HeldKey {
        std::string key;
        FingerId finger = 0;
    };

    static constexpr FingerId kLookFinger = kMouseFinger - 1;
    static constexpr FingerId kJoystickFinger = kLookFinger - 1;

    void Look();
    void PushJoystick();
    void FollowHeldKeys();
    void PressKeys();
    void TurnWheel();

    bool IsUncovered(const Placement& placed) const;
    const Placement* PlacementHeldBy(FingerId finger) const;

    Input& _input;
    const Placements& _placements;
    PointerRouter& _router;
    std::vector<HeldKey> _heldKeys;
    FingerId _nextKeyFinger = kJoystickFinger - 1;
    bool _wasLooking = false;
    Vec2 _joystickFingerPosition{0};
};

}
