#pragma once

#include <array>

#include "platform/core/Math.h"
#include "platform/scene/Layer.h"

namespace platform {

/// A point of view: what a camera comes to for one picture.
struct View {
    Mat4 WorldToClip() const;
    /// Half the picture's width and height, one unit in front of the eye.
    Vec2 HalfExtent() const;

    Vec3 eye{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;  // degrees, vertical
    float aspect = 1;
    float nearPlane = 0.1F;
    float farPlane = 1000;
    LayerMask layers = LayerMask::All();
};

/// The space that a projection shows.
class Frustum {
public:
    /// `window` narrows it to a part of the picture: left, bottom, right and top, from -1 to 1.
    explicit Frustum(const Mat4& worldToClip, Vec4 window = {-1, -1, 1, 1});

    bool Touches(Vec3 centre, float radius) const;
    /// Whether the sphere might, if it went on for ever in that direction.
    bool MayTouchSwept(Vec3 centre, float radius, Vec3 direction) const;

private:
    std::array<Vec4, 6> _planes;
};

}
