/*
 * Ties a wheel to a rigid body while it is enabled, and works out the pose of the visible wheel.
 * Each change to the body's wheel list is followed by Reconfigure, as a movable body takes the
 * Vehicle role only while that list is not empty.
 */
#include "platform/physics/WheelCollider.h"

#include "platform/physics/RigidBody.h"

namespace platform {

void WheelCollider::Describe(Schema<WheelCollider>& schema) {
    schema.Field("radius", &WheelCollider::radius).Above(0);
    schema.Field("suspensionDistance", &WheelCollider::suspensionDistance).Above(0);
    schema.Field("stiffness", &WheelCollider::stiffness).Above(0);
    schema.Field("compressionDamping", &WheelCollider::compressionDamping).AtLeast(0);
    schema.Field("reboundDamping", &WheelCollider::reboundDamping).AtLeast(0);
    schema.Field("grip", &WheelCollider::grip).AtLeast(0);
    schema.Field("rollInfluence", &WheelCollider::rollInfluence).AtLeast(0).AtMost(1);
}

// The object's scale applies to the lift: 0.1 at scale 2 raises the wheel by 0.2.
Vec3 WheelCollider::WorldPosition() const { return Object().WorldTransform().TransformPoint(kUp * _lift); }

Quat WheelCollider::WorldRotation() const {
    // The rightmost turn applies first: spin about the axle, then steering, which swings the axle
    // too.
    return Object().Rotation() * AngleAxis(SteerAngle, kUp) * AngleAxis(_spin, kRight);
}

void WheelCollider::OnEnable() {
    _body = Object().GetComponentInParent<RigidBody>();
    if (!_body) return;
    _body->_wheels.push_back(this);
    _body->Reconfigure();
}

void WheelCollider::OnDisable() {
    _rpm = 0;
    if (!_body) return;
    std::erase(_body->_wheels, this);
    _body->Reconfigure();
}

}
