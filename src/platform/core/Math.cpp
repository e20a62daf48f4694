/*
 * Converts between degrees and quaternions, and blends, compares and steps rotations, vectors and
 * angles. FromEuler and ToEuler rely on the same axis order, so a change to one needs the matching
 * change in the other. Vectors are tested with IsNearZero before they are normalised, since
 * dividing by a zero length gives NaN.
 */
#include "platform/core/Math.h"

namespace platform {
namespace {

float Wrap360(float degrees) {
    constexpr float kRoundingSlack = 1e-4F;  // keeps a hair below zero from reading as 360
    return degrees < -kRoundingSlack ? degrees + 360 : std::max(degrees, 0.0F);
}

}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 half = glm::radians(degrees) * 0.5F;
    const Vec3 s = glm::sin(half);
    const Vec3 c = glm::cos(half);
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 ToEuler(const Quat& rotation) {
    constexpr float kGimbalLock = 1e-3F;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float cosPitch = std::hypot(axes[2].x, axes[2].z);
    // cosPitch is never negative, so before wrapping the pitch lies in -90..90: a pitch of 100
    // comes back as 80, with yaw and roll of 180.
    Vec3 radians(std::atan2(-axes[2].y, cosPitch), 0, 0);
    if (cosPitch > kGimbalLock) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Straight up or down, yaw and roll turn about the same axis, so yaw takes both and roll
        // stays 0: (90, 30, 10) comes back as (90, 20, 0).
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return IsNearZero(axis) ? kNoRotation : glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (IsNearZero(forward)) return kNoRotation;
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // With `up` parallel to z the cross product vanishes. Looking straight up or straight down
    // then gives x = kRight, as a plain pitch would.
    if (IsNearZero(x)) x = glm::cross(std::abs(z.y) > 0.5F ? kForward * -z.y : kUp, z);
    x = glm::normalize(x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

float AngleBetween(const Quat& a, const Quat& b) {
    constexpr float kSameRotation = 0.999999F;
    const float alignment = std::abs(glm::dot(a, b));
    // Rounding can push the dot product past 1, where acos gives NaN. The cut-off makes angles
    // below about 0.16 degrees read as 0.
    return alignment > kSameRotation ? 0 : glm::degrees(2 * std::acos(alignment));
}

Quat Nlerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Vec3 Normalized(const Vec3& vector) { return IsNearZero(vector) ? Vec3(0) : glm::normalize(vector); }

// Takes off the nearest whole number of turns: from 350 to 10 is -340, which gives 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0F); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

}
