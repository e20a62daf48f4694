#pragma once

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <functional>

#include "platform/core/Math.h"

namespace platform::bullet {

class Actor;

/// Bullet's world and what it is assembled from, taught which of our actors meet and which pass through each other.
class DynamicsWorld {
public:
    /// Called in each step, after contacts have been found and before they are solved.
    using ContactPass = std::function<void(btDispatcher&)>;

    DynamicsWorld(Vec3 gravity, ContactPass beforeSolving);

    btDiscreteDynamicsWorld& Native() { return _world; }

    /// Visits the actors whose bounds touch a box.
    template <class Visit>
    void ForEachNear(const btVector3& min, const btVector3& max, Visit visit) {
        Visitor<btBroadphaseAabbCallback, Visit> visitor(visit);
        _broadphase.aabbTest(min, max, visitor);
    }

    /// Visits the actors whose bounds a ray crosses, in no particular order.
    template <class Visit>
    void ForEachAlong(const btVector3& origin, const btVector3& direction, float length, Visit visit) {
        Visitor<btBroadphaseRayCallback, Visit> visitor(visit);
        for (int axis = 0; axis < 3; ++axis) {
            visitor.m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            visitor.m_signs[axis] = direction[axis] < 0 ? 1 : 0;
        }
        visitor.m_lambda_max = length;
        _broadphase.rayTest(origin, origin + direction * length, visitor);
    }

private:
    template <class Callback, class Visit>
    struct Visitor final : Callback {
        explicit Visitor(Visit& function) : visit(function) {}

        bool process(const btBroadphaseProxy* proxy) override {
            visit(*static_cast<Actor*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer()));
            return true;
        }

        Visit& visit;
    };

    /// Bones meet each other with their own colliders, and all else with their covers, which hold those colliders.
    static void MeetNear(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    static btCollisionShape& ShapeToMeet(Actor& actor, bool isOtherABone);
    static bool AreNear(const btCollisionShape& first, const btCollisionObject& firstObject,
                        const btCollisionShape& second, const btCollisionObject& secondObject);

    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    struct Dispatcher final : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* first, const btCollisionObject* second) override;
        bool needsResponse(const btCollisionObject* first, const btCollisionObject* second) override;
    };

    /// Bullet lets bodies sleep by islands of those whose bounds meet. Bones whose covers' bounds meet while they
    /// themselves are apart are left in islands of their own, or a heap of the dead would stay awake as one.
    struct IslandManager final : btSimulationIslandManager {
        void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
    };

    struct Stepper final : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void UseIslands(btSimulationIslandManager& islands);
        void solveConstraints(btContactSolverInfo& info) override;
        /// Immovable actors are static objects to Bullet, so that a teleport gives them no speed to pass on.
        void saveKinematicState(btScalar /*seconds*/) override {}

        ContactPass beforeSolving;
    };

    btDefaultCollisionConfiguration _configuration;
    Dispatcher _dispatcher{&_configuration};
    PairFilter _pairFilter;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    IslandManager _islands;
    Stepper _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

}
