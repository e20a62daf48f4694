/*
 * Owns a Bullet world and what is put into it: shapes, bodies and joints stay until the whole is
 * destroyed. The level goes in first as static hulls, and callers then add bodies and the joints
 * between them.
 */
#include "BareWorld.h"

#include "app/Launch.h"
#include "platform/physics/bullet/Conversions.h"

namespace bench {

BareWorld::BareWorld(std::span<const platform::LevelSolid> level) {
    _world.setForceUpdateAllAabbs(false);
    for (const platform::LevelSolid& solid : level) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const platform::Vec3& vertex : solid.vertices) hull->addPoint(platform::bullet::ToBullet(vertex));
        // Bullet would otherwise wrap the hull in its default margin and hold bodies off the
        // surface.
        hull->setMargin(0);
        Add(std::move(hull), btTransform::getIdentity(), 0, kLevel, ~kLevel);
    }
}

BareWorld::~BareWorld() {
    // Linked bodies keep references to their joints, which must be gone before the bodies are
    // deleted.
    for (const auto& joint : _joints) _world.removeConstraint(joint.get());
}

btRigidBody& BareWorld::Add(std::unique_ptr<btCollisionShape> shape, const btTransform& pose, float mass, int group,
                            int mask) {
    btRigidBody::btRigidBodyConstructionInfo recipe(mass, nullptr, shape.get());
    if (mass > 0) shape->calculateLocalInertia(mass, recipe.m_localInertia);
    recipe.m_startWorldTransform = pose;
    _shapes.push_back(std::move(shape));
    btRigidBody& body = *_bodies.emplace_back(std::make_unique<btRigidBody>(recipe));
    _world.addRigidBody(&body, group, mask);
    return body;
}

void BareWorld::Add(std::unique_ptr<btTypedConstraint> joint) {
    _world.addConstraint(_joints.emplace_back(std::move(joint)).get(), /*disableCollisionsBetweenLinkedBodies=*/true);
}

// Takes one step at most, and time short of a step is kept for the next call.
int BareWorld::RunFrame() { return _world.stepSimulation(app::kFixedFrame, 1, platform::Clock::kPhysicsStep); }

bool BareWorld::HitsLevel(const btVector3& from, const btVector3& to) const {
    btCollisionWorld::ClosestRayResultCallback ray(from, to);
    // The ray passes through fighters and limbs, which are in other groups.
    ray.m_collisionFilterMask = kLevel;
    _world.rayTest(from, to, ray);
    return ray.hasHit();
}

}
