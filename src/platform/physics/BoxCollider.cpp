/*
 * Holds a box by its full edge lengths and turns them into a Bullet shape on request.
 */
#include "platform/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/physics/bullet/Conversions.h"

namespace platform {

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vec3 value) {
    if (!IsFinite(value)) return;
    size = value;
    Reshape();
}

std::shared_ptr<btConvexShape> BoxCollider::MakeShape(Vec3 scale) const {
    // Bullet takes half extents: size 2 at scale -3 gives 3.
    return std::make_shared<btBoxShape>(bullet::ToBullet(glm::max(glm::abs(size * scale) / 2.0F, kThinnest)));
}

}
