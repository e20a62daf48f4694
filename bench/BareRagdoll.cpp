#include "BareRagdoll.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <map>

#include "creatures/body/RagdollOperations.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/bullet/Conversions.h"

namespace bench {
namespace {

using namespace platform;
using bullet::ToBullet;

// What keeps a ragdoll from jittering, and lets it sleep.
constexpr float kInertiaFactor = 4;
constexpr float kLinearDamping = 0.05F;
constexpr float kAngularDamping = 0.85F;
constexpr float kSleepSpeed = 0.8F;
constexpr float kSleepSpin = 2.5F;

constexpr float kSwing = 0.7F;  // radians
constexpr float kTwist = 0.4F;

constexpr int kCover = 1;  // a shape's user index

std::unique_ptr<btConvexShape> LimbOf(const SceneObject& bone) {
    const float scale = bone.Scale().y;
    if (const auto* capsule = bone.GetComponent<CapsuleCollider>()) {
        const float shaft = std::max(capsule->Height() - 2 * capsule->Radius(), 0.0F);
        return std::make_unique<btCapsuleShape>(capsule->Radius() * scale, shaft * scale);
    }
    return std::make_unique<btSphereShape>(bone.Require<SphereCollider>().Radius() * scale);
}

/// A bone and the cover round what it draws, which the game gives it at death; the bone's own shape alone bears its
/// weight, and the cover meets nothing of its own ragdoll.
struct CoveredBone final : btCompoundShape {
    CoveredBone() : btCompoundShape(/*enableDynamicAabbTree=*/false) {}
    std::vector<std::unique_ptr<btCollisionShape>> parts;
};

/// The cover rule of the game's world, written again on Bullet's own hook.
bool MayMeet(const btCollisionShape* first, const btCollisionShape* second) {
    const void* ragdoll = first->getUserPointer();
    if (ragdoll == nullptr || ragdoll != second->getUserPointer()) return true;
    return first->getUserIndex() != kCover && second->getUserIndex() != kCover;
}

std::unique_ptr<btCollisionShape> ShapeOf(const SceneObject& bone, const SceneObject& corpse, Vec3 limbCenter) {
    std::unique_ptr<btConvexShape> limb = LimbOf(bone);
    const auto* cover = bone.GetComponent<MeshCollider>();
    if (cover == nullptr || !cover->IsWeightless() || !cover->IsEnabled()) return limb;

    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(cover->Padding());
    for (const Vec3& corner : cover->Points()) hull->addPoint(ToBullet((corner - limbCenter) * bone.Scale()), false);
    hull->recalcLocalAabb();
    void* ragdoll = const_cast<SceneObject*>(&corpse);
    limb->setUserPointer(ragdoll);
    hull->setUserPointer(ragdoll);
    hull->setUserIndex(kCover);
    auto covered = std::make_unique<CoveredBone>();
    covered->addChildShape(btTransform::getIdentity(), limb.get());
    covered->addChildShape(btTransform::getIdentity(), hull.get());
    covered->parts.push_back(std::move(limb));
    covered->parts.push_back(std::move(hull));
    return covered;
}

btRigidBody& AddBone(BareWorld& world, const RigidBody& bone, const SceneObject& corpse) {
    const Transform& placed = bone.Object().WorldTransform();
    const Vec3 center = bone.Require<Collider>().Center();
    const btTransform pose(ToBullet(placed.rotation), ToBullet(placed.TransformPoint(center)));
    btRigidBody& body = world.Add(ShapeOf(bone.Object(), corpse, center), pose, bone.Mass(),
                                  btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    btVector3 inertia;
    LimbOf(bone.Object())->calculateLocalInertia(bone.Mass(), inertia);
    body.setMassProps(bone.Mass(), inertia * kInertiaFactor);
    body.updateInertiaTensor();
    body.setDamping(kLinearDamping, kAngularDamping);
    body.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    body.setLinearVelocity(ToBullet(bone.Velocity()));
    return body;
}

}

void AddBareRagdoll(BareWorld& world, const SceneObject& corpse) {
    gCompoundChildShapePairCallback = &MayMeet;
    gCompoundCompoundChildShapePairCallback = &MayMeet;
    std::map<const RigidBody*, btRigidBody*> copies;
    for (const Ref<RigidBody>& bone : corpse.GetComponentInChildren<creatures::RagdollOperations>()->Rigidbodies()) {
        btRigidBody& limb = AddBone(world, *bone, corpse);
        copies[bone.Get()] = &limb;
        const auto trunk = copies.find(RigidBody::Above(bone->Object().Parent()));
        if (trunk == copies.end()) continue;

        // Bullet twists a cone about its x axis, and limbs lie along y.
        const btTransform pivot(ToBullet(bone->Object().Rotation() * AngleAxis(90, kForward)),
                                ToBullet(bone->Object().Position()));
        auto joint = std::make_unique<btConeTwistConstraint>(*trunk->second, limb,
                                                             trunk->second->getWorldTransform().inverseTimes(pivot),
                                                             limb.getWorldTransform().inverseTimes(pivot));
        joint->setLimit(kSwing, kSwing, kTwist);
        world.Add(std::move(joint));
    }
}

}
