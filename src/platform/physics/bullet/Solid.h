#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransform.h>

#include <optional>
#include <utility>

#include "platform/core/Math.h"
#include "platform/physics/LevelSolid.h"

namespace platform::bullet {

/// A convex shape at a place in the world, and the exact tests on it.
struct Solid {
    struct Hit {
        float distance;
        Vec3 normal;
    };

    /// `direction` has unit length. Nothing, if the ray starts inside.
    std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float length) const;

    /// If the two overlap: how far, and which way, this one must move to be clear of `other`.
    std::optional<Hit> Penetration(const Solid& other) const;

    /// The share of `motion` after which this one first touches `other`.
    std::optional<float> Sweep(Vec3 motion, const Solid& other) const;

    /// The box round it, stretched over `motion`.
    std::pair<btVector3, btVector3> Reach(Vec3 motion = Vec3(0)) const;

    /// Exact for boxes and hulls; round shapes get facets.
    LevelSolid ToMesh() const;

    const btConvexShape* shape;
    btTransform place;
};

}
