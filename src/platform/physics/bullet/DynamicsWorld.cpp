#include "platform/physics/bullet/DynamicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <utility>

#include "platform/physics/bullet/Actor.h"
#include "platform/physics/bullet/Conversions.h"

namespace platform::bullet {
namespace {

constexpr int kSolverIterations = 10;
constexpr float kSecondsBeforeSleep = 0.5F;
constexpr float kSlowestBounce = 1;  // units a second
constexpr int kCover = 1;            // a shape's user index

bool ArePair(const Actor& first, const Actor& second, Role one, Role other) {
    return (first.GetRole() == one && second.GetRole() == other) ||
           (first.GetRole() == other && second.GetRole() == one);
}

}

DynamicsWorld::DynamicsWorld(Vec3 gravity, ContactPass beforeSolving) {
    // Bullet asks these of the parts of compound shapes, which every bone with a cover has.
    gCompoundChildShapePairCallback = &MayMeet;
    gCompoundCompoundChildShapePairCallback = &MayMeet;
    gDeactivationTime = kSecondsBeforeSleep;
    _world.beforeSolving = std::move(beforeSolving);
    _world.setGravity(ToBullet(gravity));
    _world.setForceUpdateAllAabbs(false);
    _world.getPairCache()->setOverlapFilterCallback(&_pairFilter);
    _world.getSolverInfo().m_numIterations = kSolverIterations;
    _world.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
}

void DynamicsWorld::MarkShape(btCollisionShape& shape, const void* ragdoll, bool isCover) {
    shape.setUserPointer(const_cast<void*>(ragdoll));
    shape.setUserIndex(isCover ? kCover : 0);
}

bool DynamicsWorld::MayMeet(const btCollisionShape* first, const btCollisionShape* second) {
    const void* ragdoll = first->getUserPointer();
    if (ragdoll == nullptr || ragdoll != second->getUserPointer()) return true;
    return first->getUserIndex() != kCover && second->getUserIndex() != kCover;
}

bool DynamicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    if ((first->m_collisionFilterGroup & second->m_collisionFilterMask) == 0) return false;
    const Actor& a = Actor::Of(*static_cast<btCollisionObject*>(first->m_clientObject));
    const Actor& b = Actor::Of(*static_cast<btCollisionObject*>(second->m_clientObject));
    return (a.IsMovable() || b.IsMovable()) && !ArePair(a, b, Role::Agent, Role::Bone);
}

bool DynamicsWorld::Dispatcher::needsCollision(const btCollisionObject* first, const btCollisionObject* second) {
    const Actor& a = Actor::Of(*first);
    const Actor& b = Actor::Of(*second);
    if (a.Carries(b) || b.Carries(a)) return false;
    if (a.GetRole() == Role::Agent) second->activate();
    if (b.GetRole() == Role::Agent) first->activate();
    return btCollisionDispatcher::needsCollision(first, second);
}

bool DynamicsWorld::Dispatcher::needsResponse(const btCollisionObject* first, const btCollisionObject* second) {
    return !ArePair(Actor::Of(*first), Actor::Of(*second), Role::Agent, Role::Vehicle) &&
           btCollisionDispatcher::needsResponse(first, second);
}

void DynamicsWorld::Stepper::solveConstraints(btContactSolverInfo& info) {
    beforeSolving(*getDispatcher());
    btDiscreteDynamicsWorld::solveConstraints(info);
}

}
