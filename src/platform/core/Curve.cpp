/*
 * Finds the two keys round a time and joins them with a cubic whose slopes come from the
 * neighbouring keys.
 */
#include "platform/core/Curve.h"

#include <algorithm>

namespace platform {
namespace {

float Secant(const Vec2& from, const Vec2& to) { return (to.y - from.y) / (to.x - from.x); }

/// The harmonic mean of the secants on both sides, which is what keeps the curve from overshooting.
float SlopeAt(const std::vector<Vec2>& keys, size_t index) {
    if (index == 0) return Secant(keys[0], keys[1]);
    const float before = Secant(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = Secant(keys[index], keys[index + 1]);
    // Secants of 1 and 3 give 6 / 4 = 1.5. At a peak, a dip or a flat stretch the slope is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than `time`, so `span` below is above 0. A single key returns
    // before any slope is taken.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(keys, time, {}, &Vec2::x) - keys.begin());
    if (next == 0) return keys.front().y;
    if (next == keys.size()) return keys.back().y;

    const Vec2 from = keys[next - 1];
    const Vec2 to = keys[next];
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    const float bend = (1 - t) * SlopeAt(keys, next - 1) - t * SlopeAt(keys, next);
    // A smoothstep between the values, plus a term that is 0 at both keys and bends the line to
    // their slopes.
    return glm::mix(from.y, to.y, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

}
