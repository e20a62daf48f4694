/*
 * A plain value type for colours, with tinting, a change of alpha and blending; no operation here
 * clamps its result.
 */
#pragma once

#include "platform/core/Math.h"

namespace platform {

/// An sRGB colour with straight alpha, each channel in 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
    Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
};

constexpr Color kWhite{1, 1, 1, 1};

// Blends the stored sRGB values and alpha alike, without linearising. A `t` outside 0..1 runs past
// the two colours.
inline Color Mix(const Color& from, const Color& to, float t) {
    const Vec4 mixed = glm::mix(from.ToVec4(), to.ToVec4(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

}
