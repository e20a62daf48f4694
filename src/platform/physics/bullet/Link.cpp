#include "platform/physics/bullet/Link.h"

#include <algorithm>

#include "platform/physics/bullet/Actor.h"
#include "platform/physics/bullet/Conversions.h"

namespace platform::bullet {
namespace {

/// Degrees. Below about three, Bullet takes a cone for a hinge or a weld, and solves those less steadily.
constexpr float kNarrowest = 5;

btTransform FrameOn(Actor& actor, Vec3 pivot, Quat rotation) {
    return btTransform(ToBullet(rotation), actor.Native().getWorldTransform().invXform(ToBullet(pivot)));
}

float Span(float degrees) { return glm::radians(std::max(degrees, kNarrowest)); }

}

Link::Link(Actor& trunk, Actor& limb, const Shape& shape)
    : _world(limb.NativeWorld()),
      _constraint(trunk.Native(), limb.Native(), FrameOn(trunk, shape.pivot, shape.frameOnTrunk),
                  FrameOn(limb, shape.pivot, shape.frameOnLimb)) {
    _constraint.setLimit(Span(shape.swing), Span(shape.sideSwing), Span(shape.twist));
    _world.addConstraint(&_constraint, /*disableCollisionsBetweenLinkedBodies=*/true);
}

Link::~Link() { _world.removeConstraint(&_constraint); }

}
