#pragma once

#include "platform/core/Math.h"

namespace platform {

/// Things scale in from nothing, but physics shapes and inverses cannot: they treat smaller scales as this one.
constexpr float kSmallestScale = 0.01F;

inline Vec3 InvertibleScale(const Vec3& scale) {
    const auto keep = [](float s) { return std::abs(s) < kSmallestScale ? std::copysign(kSmallestScale, s) : s; };
    return {keep(scale.x), keep(scale.y), keep(scale.z)};
}

/// A placement: scale first, then turn, then move. Composing two never shears.
struct Transform {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Vec3 TransformPoint(const Vec3& local) const { return position + rotation * (scale * local); }
    Vec3 InverseTransformPoint(const Vec3& point) const {
        return (glm::conjugate(rotation) * (point - position)) / InvertibleScale(scale);
    }

    Transform operator*(const Transform& child) const {
        return {TransformPoint(child.position), rotation * child.rotation, scale * child.scale};
    }

    /// The child that, composed with this, gives `placed`.
    Transform ToLocal(const Transform& placed) const {
        return {InverseTransformPoint(placed.position), glm::conjugate(rotation) * placed.rotation,
                placed.scale / InvertibleScale(scale)};
    }

    Mat4 Matrix() const {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
    }
};

}
