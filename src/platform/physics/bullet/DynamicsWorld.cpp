/*
 * Runs Bullet's step with the actors' roles deciding who meets whom, and with each bone's shape
 * chosen by what it meets. A pair passes the broadphase filter when it is added, then goes through
 * MeetNear in each step, where needsCollision may still turn it down before contacts are made.
 * Islands are built from the pairs next, and the contact callback runs just before the solver. The
 * stages find an object's Actor through its user pointer, which must be set before the object
 * enters the world.
 */
#include "platform/physics/bullet/DynamicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <utility>

#include "platform/physics/bullet/Actor.h"
#include "platform/physics/bullet/Conversions.h"

namespace platform::bullet {
namespace {

constexpr int kSolverIterations = 10;
constexpr float kSecondsBeforeSleep = 0.5F;
// A contact closing at 0.8 gets no bounce, however bouncy its materials; one closing at 1.5 does.
constexpr float kSlowestBounce = 1;  // units a second

bool ArePair(const Actor& first, const Actor& second, Role one, Role other) {
    return (first.GetRole() == one && second.GetRole() == other) ||
           (first.GetRole() == other && second.GetRole() == one);
}

}

DynamicsWorld::DynamicsWorld(Vec3 gravity, ContactPass beforeSolving) {
    _dispatcher.setNearCallback(&MeetNear);
    _world.UseIslands(_islands);
    // A global of Bullet's, so it holds for all worlds in the process.
    gDeactivationTime = kSecondsBeforeSleep;
    _world.beforeSolving = std::move(beforeSolving);
    _world.setGravity(ToBullet(gravity));
    // Bullet then refits only the boxes of active objects: whoever moves a sleeping one must
    // update its box too.
    _world.setForceUpdateAllAabbs(false);
    _world.getPairCache()->setOverlapFilterCallback(&_pairFilter);
    _world.getSolverInfo().m_numIterations = kSolverIterations;
    _world.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
}

void DynamicsWorld::MeetNear(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* first = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* second = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    Actor& a = Actor::Of(*first);
    Actor& b = Actor::Of(*second);
    if (a.Ragdoll() == nullptr && b.Ragdoll() == nullptr) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    // As Bullet's own, with one shape of each bone, not both of its shapes as a compound, which cost a heap of the
    // dead three to six times as much as the bones alone. A pair keeps its algorithm, made for its kinds of shape.
    if (!dispatcher.needsCollision(first, second)) return;
    const bool areBones = a.Ragdoll() != nullptr && b.Ragdoll() != nullptr;
    btCollisionShape& firstShape = ShapeToMeet(a, areBones);
    btCollisionShape& secondShape = ShapeToMeet(b, areBones);
    if (areBones && !AreNear(firstShape, *first, secondShape, *second)) {
        // The algorithm's destructor gives back its manifold, so old contacts go with it. The null
        // left here also tells updateActivationState that the two bones cannot touch.
        if (pair.m_algorithm != nullptr) {
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    // The wrappers put the chosen shape in place of the object's own, while the contacts still
    // belong to the object.
    const btCollisionObjectWrapper firstWrap(nullptr, &firstShape, first, first->getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper secondWrap(nullptr, &secondShape, second, second->getWorldTransform(), -1, -1);
    if (pair.m_algorithm == nullptr)
        pair.m_algorithm = dispatcher.findAlgorithm(&firstWrap, &secondWrap, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    if (pair.m_algorithm == nullptr) return;
    btManifoldResult result(&firstWrap, &secondWrap);
    pair.m_algorithm->processCollision(&firstWrap, &secondWrap, info, &result);
}

btCollisionShape& DynamicsWorld::ShapeToMeet(Actor& actor, bool isOtherABone) {
    if (actor.Ragdoll() == nullptr) return *actor.Native().getCollisionShape();
    return isOtherABone ? actor.ShapeAmongBones() : actor.ShapeAmongTheRest();
}

/// Whether the bounds of two shapes meet, or nearly: the covers' bounds overlap far more often than the bones within
/// them do, and a pair that Bullet works on keeps a manifold.
bool DynamicsWorld::AreNear(const btCollisionShape& first, const btCollisionObject& firstObject,
                            const btCollisionShape& second, const btCollisionObject& secondObject) {
    btVector3 firstMin;
    btVector3 firstMax;
    btVector3 secondMin;
    btVector3 secondMax;
    first.getAabb(firstObject.getWorldTransform(), firstMin, firstMax);
    second.getAabb(secondObject.getWorldTransform(), secondMin, secondMax);
    const btVector3 reach(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    // Widening one box is enough to allow a gap between the two: with a reach of 0.02, boxes 0.015
    // apart pass and boxes 0.03 apart do not.
    return TestAabbAgainstAabb2(firstMin - reach, firstMax + reach, secondMin, secondMax);
}

// Two actors that physics does not move, such as an agent and the level, never become a pair, nor
// do an agent and a bone.
bool DynamicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    if ((first->m_collisionFilterGroup & second->m_collisionFilterMask) == 0) return false;
    const Actor& a = Actor::Of(*static_cast<btCollisionObject*>(first->m_clientObject));
    const Actor& b = Actor::Of(*static_cast<btCollisionObject*>(second->m_clientObject));
    return (a.IsMovable() || b.IsMovable()) && !ArePair(a, b, Role::Agent, Role::Bone);
}

bool DynamicsWorld::Dispatcher::needsCollision(const btCollisionObject* first, const btCollisionObject* second) {
    const Actor& a = Actor::Of(*first);
    const Actor& b = Actor::Of(*second);
    // Asked in each step, unlike the pair filter, so a ride may begin or end while the pair
    // stands.
    if (a.Carries(b) || b.Carries(a)) return false;
    // Must come before Bullet's own test, which turns down a pair when both are asleep.
    if (a.GetRole() == Role::Agent) second->activate();
    if (b.GetRole() == Role::Agent) first->activate();
    return btCollisionDispatcher::needsCollision(first, second);
}

// An agent and a vehicle still get contacts, which the callback can see, but the solver leaves
// them out.
bool DynamicsWorld::Dispatcher::needsResponse(const btCollisionObject* first, const btCollisionObject* second) {
    return !ArePair(Actor::Of(*first), Actor::Of(*second), Role::Agent, Role::Vehicle) &&
           btCollisionDispatcher::needsResponse(first, second);
}

void DynamicsWorld::IslandManager::updateActivationState(btCollisionWorld* world, btDispatcher* /*dispatcher*/) {
    // As Bullet's own, but for the bones.
    int index = 0;
    btCollisionObjectArray& objects = world->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject& object = *objects[i];
        // Tags run without gaps, as the union-find uses them as indices: a loose body, the level
        // and a bone give 0, none and 1.
        if (!object.isStaticOrKinematicObject()) object.setIslandTag(index++);
        object.setCompanionId(-1);
        object.setHitFraction(1);
    }
    initUnionFind(index);
    btOverlappingPairCache& pairs = *world->getPairCache();
    for (int i = 0; i < pairs.getNumOverlappingPairs(); ++i) {
        const btBroadphasePair& pair = pairs.getOverlappingPairArrayPtr()[i];
        const auto* first = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* second = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        // Static and kinematic objects stop here, since they got no tag above; uniting through the
        // floor would also make one island of all that stands on it.
        if (!first->mergesSimulationIslands() || !second->mergesSimulationIslands()) continue;
        const bool areBones = Actor::Of(*first).Ragdoll() != nullptr && Actor::Of(*second).Ragdoll() != nullptr;
        // An island sleeps only as a whole, so bones whose covers merely overlap must not keep
        // each other awake. Bullet unites jointed bodies itself after this.
        if (areBones && pair.m_algorithm == nullptr) continue;
        getUnionFind().unite(first->getIslandTag(), second->getIslandTag());
    }
}

void DynamicsWorld::Stepper::UseIslands(btSimulationIslandManager& islands) {
    if (m_ownsIslandManager) {
        m_islandManager->~btSimulationIslandManager();
        btAlignedFree(m_islandManager);
    }
    m_islandManager = &islands;
    // Keeps the base class's destructor from freeing a manager that it did not allocate.
    m_ownsIslandManager = false;
}

void DynamicsWorld::Stepper::solveConstraints(btContactSolverInfo& info) {
    // This step's contacts exist by now and are not yet solved, so friction set or manifolds
    // cleared here count in this very step.
    beforeSolving(*getDispatcher());
    btDiscreteDynamicsWorld::solveConstraints(info);
}

}
