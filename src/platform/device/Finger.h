#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

/// Touches have ids from 0 up; negative ids are left for what stands in for a finger.
using FingerId = std::int64_t;
inline constexpr FingerId kMouseFinger = -1;

/// `Cancelled` is an end that the player did not mean, such as the window losing focus: it is no tap.
enum class FingerPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen, in screen pixels from the bottom left.
struct Finger {
    FingerId id = 0;
    Vec2 position{0};
    Vec2 movement{0};  // in this frame; always zero in the frame in which it began
    FingerPhase phase = FingerPhase::Began;

    bool IsDown() const { return phase != FingerPhase::Ended && phase != FingerPhase::Cancelled; }
};

}
