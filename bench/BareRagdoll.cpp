/*
 * Rebuilds the skeleton of a corpse in a BareWorld, which owns the copied bodies and joints. Bones
 * are taken in the order in which the ragdoll lists them. Each becomes a body and is then tied to
 * the copy of the body above it, found through a map from originals to copies, so a bone has to be
 * listed after the one it hangs from.
 */
#include "BareRagdoll.h"

#include <map>

#include "creatures/body/RagdollOperations.h"
#include "platform/physics/CapsuleCollider.h"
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

/// A bone's own capsule or sphere, without the cover that the game gives it at death.
std::unique_ptr<btConvexShape> LimbOf(const SceneObject& bone) {
    const float scale = bone.Scale().y;
    if (const auto* capsule = bone.GetComponent<CapsuleCollider>()) {
        // The collider's height takes in both round ends, but Bullet's does not: height 0.5,
        // radius 0.1 and scale 2 make a shaft of 0.6.
        const float shaft = std::max(capsule->Height() - 2 * capsule->Radius(), 0.0F);
        return std::make_unique<btCapsuleShape>(capsule->Radius() * scale, shaft * scale);
    }
    return std::make_unique<btSphereShape>(bone.Require<SphereCollider>().Radius() * scale);
}

btRigidBody& AddBone(BareWorld& world, const RigidBody& bone) {
    const Transform& placed = bone.Object().WorldTransform();
    const Vec3 center = bone.Require<Collider>().Center();
    // Bullet centres these shapes on the body's origin, so the body sits at the collider's centre
    // and not at the bone's own position.
    const btTransform pose(ToBullet(placed.rotation), ToBullet(placed.TransformPoint(center)));
    btRigidBody& body = world.Add(LimbOf(bone.Object()), pose, bone.Mass(), btBroadphaseProxy::DefaultFilter,
                                  btBroadphaseProxy::AllFilter);
    btVector3 inertia;
    // The shape in use now belongs to the world, so a second, short-lived one is measured. Its
    // enlarged inertia replaces what Add worked out.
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
    std::map<const RigidBody*, btRigidBody*> copies;
    for (const Ref<RigidBody>& bone : corpse.GetComponentInChildren<creatures::RagdollOperations>()->Rigidbodies()) {
        btRigidBody& limb = AddBone(world, *bone);
        copies[bone.Get()] = &limb;
        const auto trunk = copies.find(RigidBody::Above(bone->Object().Parent()));
        // A bone with no copy above it, such as the root, gets no joint.
        if (trunk == copies.end()) continue;

        // Bullet twists a cone about its x axis, and limbs lie along y.
        const btTransform pivot(ToBullet(bone->Object().Rotation() * AngleAxis(90, kForward)),
                                ToBullet(bone->Object().Position()));
        // One world pivot, expressed in the frame of each body, makes both frames coincide at the
        // start, so the pose at death is the joint's neutral pose.
        auto joint = std::make_unique<btConeTwistConstraint>(*trunk->second, limb,
                                                             trunk->second->getWorldTransform().inverseTimes(pivot),
                                                             limb.getWorldTransform().inverseTimes(pivot));
        joint->setLimit(kSwing, kSwing, kTwist);
        world.Add(std::move(joint));
    }
}

}
