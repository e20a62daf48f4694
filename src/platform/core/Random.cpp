/*
 * Steps and mixes one 64-bit state for each draw, and scales the 32-bit result to the range asked
 * for.
 */
#include "platform/core/Random.h"

namespace platform {

float Random::Range(float from, float to) {
    const double share = static_cast<double>(Next()) / std::numeric_limits<uint32_t>::max();
    return static_cast<float>(from + (static_cast<double>(to) - from) * share);
}

int Random::Range(int from, int to) {
    if (to <= from) return from;
    const auto count = static_cast<uint64_t>(int64_t{to} - from);
    // The high half of the 64-bit product is the offset: for 0 to 6, a draw of 2^31 gives 3.
    return static_cast<int>(from + static_cast<int64_t>((Next() * count) >> 32U));
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        // Braces evaluate from left to right, which fixes the order of the draws for x, y and z.
        const Vec3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (LengthSquared(point) <= 1) return point;
    }
}

// SplitMix64.
uint32_t Random::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
    return static_cast<uint32_t>((bits ^ (bits >> 31U)) >> 32U);
}

}
