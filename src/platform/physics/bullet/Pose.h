/*
 * Defines the pose without scale, screens scene placements before they are used for Bullet, and
 * compares poses within a tolerance.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace platform::bullet {

/// A place and an orientation, without scale.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
};

/// Turns an object's placement into one that Bullet can take, or into nothing.
inline std::optional<Transform> Usable(const Transform& placement) {
    constexpr float kFurthest = 1e6F;
    // This must come first: a NaN would pass the distance tests below, since comparing it yields
    // false.
    if (!IsFinite(placement.position) || !IsFinite(placement.rotation) || !IsFinite(placement.scale))
        return std::nullopt;
    if (glm::length(placement.position) > kFurthest || glm::length(placement.scale) > kFurthest) return std::nullopt;
    return Transform{placement.position, glm::normalize(placement.rotation), InvertibleScale(placement.scale)};
}

inline float Largest(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

inline bool IsNear(Vec3 a, Vec3 b, float tolerance) { return Largest(a - b) <= tolerance; }

// The tolerance bounds the sine of half the angle, so 1e-3 allows about 0.11 degrees around one
// axis. Ignoring w makes a quaternion and its negative equal, as they are the same rotation.
inline bool IsNear(Quat a, Quat b, float tolerance) {
    const Quat turn = glm::conjugate(a) * b;
    return Largest({turn.x, turn.y, turn.z}) <= tolerance;
}

}
