/*
 * Builds a Bullet capsule from a radius, a height and an axis, fitted to the object's scale.
 */
#include "platform/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/bullet/Pose.h"

namespace platform {

// In the order of the enumerators, whose values also index a Vec3 in MakeShape.
EnumNames NamesOf(CapsuleDirection) { return {"X", "Y", "Z"}; }

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("radius", &CapsuleCollider::radius).Above(0);
    schema.Field("height", &CapsuleCollider::height).AtLeast(0);
    schema.Field("direction", &CapsuleCollider::direction);
}

void CapsuleCollider::SetRadius(float value) {
    if (!std::isfinite(value)) return;
    radius = value;
    Reshape();
}

void CapsuleCollider::SetHeight(float value) {
    if (!std::isfinite(value)) return;
    height = value;
    Reshape();
}

void CapsuleCollider::SetDirection(CapsuleDirection value) {
    direction = value;
    Reshape();
}

std::shared_ptr<btConvexShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const int axis = static_cast<int>(direction);
    Vec3 across = scale;
    // Stretching a capsule along its own axis must not thicken it, so that scale is left out of
    // the radius.
    across[axis] = 0;
    const float scaledRadius = std::max(radius * bullet::Largest(across), kThinnest);
    // Bullet wants the cylinder's length without its caps: height 2 and radius 0.5 at scale 1
    // leave 1. A height below the diameter leaves 0.
    const float shaft = std::max(height * std::abs(scale[axis]) - 2 * scaledRadius, 0.0F);
    switch (direction) {
        case CapsuleDirection::X: return std::make_shared<btCapsuleShapeX>(scaledRadius, shaft);
        case CapsuleDirection::Z: return std::make_shared<btCapsuleShapeZ>(scaledRadius, shaft);
        case CapsuleDirection::Y: break;
    }
    return std::make_shared<btCapsuleShape>(scaledRadius, shaft);
}

}
