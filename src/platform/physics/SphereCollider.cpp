/*
 * Builds a Bullet sphere from the described radius and the object's scale.
 */
#include "platform/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "platform/physics/bullet/Pose.h"

namespace platform {

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("radius", &SphereCollider::radius).Above(0);
}

std::shared_ptr<btConvexShape> SphereCollider::MakeShape(Vec3 scale) const {
    // Radius 0.5 at scale (1, 3, 2) gives 1.5; at scale 0, kThinnest takes over.
    return std::make_shared<btSphereShape>(std::max(radius * bullet::Largest(scale), kThinnest));
}

}
