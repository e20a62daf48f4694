/*
 * Builds a Bullet convex hull from a named unit shape or from listed points. Corners supplies the
 * unscaled points, and MakeShape stretches them. The hull is found from the points alone, so their
 * order does not matter.
 */
#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/physics/bullet/Conversions.h"

namespace platform {
namespace {

// The corners lie on the circle, so the flat sides run slightly inside it: about 0.49 from the
// axis instead of 0.5.
constexpr int kRoundSides = 16;
constexpr float kHalf = 0.5F;
/// Bullet pads a hull by this much. Its usual 0.04 would put a lip at the foot of every ramp.
constexpr float kMargin = 0.005F;

void AddRing(std::vector<Vec3>& corners, float height) {
    for (int side = 0; side < kRoundSides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / kRoundSides;
        corners.emplace_back(kHalf * std::cos(angle), height, kHalf * std::sin(angle));
    }
}

}

EnumNames NamesOf(MeshColliderShape) { return {"Points", "Wedge", "Cylinder", "Cone"}; }

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("shape", &MeshCollider::shape);
    schema.Field("size", &MeshCollider::size);
    schema.Field("points", &MeshCollider::points);
    schema.Check([](const MeshCollider& mesh) {
        const bool isSound =
            mesh.shape == MeshColliderShape::Points ? mesh.points.size() >= kFewestPoints : mesh.points.empty();
        return isSound ? "" : "expected either a shape or at least four points";
    });
}

// The size stays in force, so the new points are still stretched by it. A negative padding counts
// as 0.
void MeshCollider::SetPoints(std::vector<Vec3> corners, float padding) {
    shape = MeshColliderShape::Points;
    points = std::move(corners);
    _padding = std::max(padding, 0.0F);
    Reshape();
}

std::shared_ptr<btConvexShape> MeshCollider::MakeShape(Vec3 scale) const {
    auto hull = std::make_shared<btConvexHullShape>();
    // The margin is not multiplied by size or scale, which is what keeps the padding in world
    // units. A padding of 0.001 still yields 0.005.
    hull->setMargin(std::max(kMargin, _padding));
    // False puts off the bounding box at each point; the call after the loop works it out once for
    // all of them.
    for (const Vec3& corner : Corners()) hull->addPoint(bullet::ToBullet(corner * size * scale), false);
    hull->recalcLocalAabb();
    return hull;
}

std::vector<Vec3> MeshCollider::Corners() const {
    std::vector<Vec3> corners;
    switch (shape) {
        case MeshColliderShape::Points: return points;
        case MeshColliderShape::Wedge:
            for (const float x : {-kHalf, kHalf}) {
                // Each end in x is a right triangle with its upright edge at +z.
                corners.insert(corners.end(), {{x, -kHalf, -kHalf}, {x, -kHalf, kHalf}, {x, kHalf, kHalf}});
            }
            break;
        case MeshColliderShape::Cylinder:
            AddRing(corners, -kHalf);
            AddRing(corners, kHalf);
            break;
        case MeshColliderShape::Cone:
            AddRing(corners, -kHalf);
            corners.emplace_back(0, kHalf, 0);
            break;
    }
    return corners;
}

}
