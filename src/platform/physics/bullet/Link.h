#pragma once

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>

#include "platform/core/Math.h"

class btDynamicsWorld;

namespace platform::bullet {

class Actor;

/// A cone-twist constraint that is in the world for as long as it exists. It must go before either actor leaves.
class Link {
public:
    struct Shape {
        Vec3 pivot;  // in the world
        Quat frameOnTrunk;
        Quat frameOnLimb;
        float swing;  // degrees to each side, like the two below
        float sideSwing;
        float twist;
    };

    Link(Actor& trunk, Actor& limb, const Shape& shape);
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link();

private:
    btDynamicsWorld& _world;
    btConeTwistConstraint _constraint;
};

}
