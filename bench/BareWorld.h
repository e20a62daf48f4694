#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <span>
#include <vector>

#include "platform/physics/LevelSolid.h"

namespace bench {

/// Bullet by itself, with a level in it, stepped at the game's rate.
class BareWorld {
public:
    static constexpr int kLevel = btBroadphaseProxy::StaticFilter;

    explicit BareWorld(std::span<const platform::LevelSolid> level);
    BareWorld(const BareWorld&) = delete;
    BareWorld& operator=(const BareWorld&) = delete;
    ~BareWorld();

    /// With no mass it is static. It meets the groups in `mask`.
    btRigidBody& Add(std::unique_ptr<btCollisionShape> shape, const btTransform& pose, float mass, int group, int mask);
    void Add(std::unique_ptr<btTypedConstraint> joint);

    /// Takes the physics steps that fall into one frame, and says how many they were.
    int RunFrame();
    bool HitsLevel(const btVector3& from, const btVector3& to) const;

private:
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> _joints;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

}
