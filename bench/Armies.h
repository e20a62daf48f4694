#pragma once

#include <cmath>

#include "platform/core/Math.h"

namespace bench {

using namespace platform;

/// By then the armies have met.
constexpr float kSecondsToMeet = 3;

/// Even members are blue, and odd ones red.
inline bool IsBlue(int member) { return member % 2 == 0; }

/// Two blocks that face each other across the middle of the Meadow's green.
inline Vec3 PlaceInArmies(int member, int size) {
    const Vec3 middleOfGreen(0, 0, 12);
    constexpr float kSpacing = 1.5F;
    constexpr float kFrontLine = 3;
    const int files = static_cast<int>(std::sqrt(1.3 * size));
    const int file = member / 2 % files - files / 2;
    const int rank = member / 2 / files;
    const float depth = kFrontLine + static_cast<float>(rank) * kSpacing;
    return middleOfGreen + Vec3(static_cast<float>(file) * kSpacing, 0, IsBlue(member) ? -depth : depth);
}

}
