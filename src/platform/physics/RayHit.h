#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class Collider;

/// Where a ray met a collider, in world space.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

}
