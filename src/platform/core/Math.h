#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace platform {

// Space is left-handed: x right, y up, z forward. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};
constexpr float kPi = 3.14159265358979F;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Turns about z, then x, then y. Positive pitch (x) looks down.
Quat FromEuler(const Vec3& degrees);
/// The inverse of FromEuler, each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// The rotation whose z axis points along `forward`; none for a zero direction.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// The angle of the turn that leads from one rotation to the other.
float AngleBetween(const Quat& a, const Quat& b);
/// Normalised linear blend, the short way round; `t` is clamped to 0..1.
Quat Nlerp(const Quat& from, const Quat& to, float t);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& vector);
/// The signed difference between two angles, in -180..180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);

inline float Clamp01(float value) { return glm::clamp(value, 0.0F, 1.0F); }
inline Vec3 Flattened(const Vec3& vector) { return {vector.x, 0, vector.z}; }
inline float LengthSquared(const Vec2& vector) { return glm::dot(vector, vector); }
inline float LengthSquared(const Vec3& vector) { return glm::dot(vector, vector); }

constexpr float kNearZeroSquared = 1e-10F;
inline bool IsNearZero(const Vec2& vector) { return LengthSquared(vector) < kNearZeroSquared; }
inline bool IsNearZero(const Vec3& vector) { return LengthSquared(vector) < kNearZeroSquared; }

inline bool IsFinite(const Vec3& vector) { return std::isfinite(vector.x + vector.y + vector.z); }
inline bool IsFinite(const Quat& q) { return std::isfinite(q.x + q.y + q.z + q.w); }

}
