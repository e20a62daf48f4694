#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {

class RigidBody;
namespace bullet {
class Chassis;
}

/// A sprung wheel of the nearest rigid body above it. Its object marks the wheel's centre when the vehicle stands at
/// rest, and it rolls along the body's forward axis. It is a ray, not a `Collider`: nothing hits it.
class WheelCollider final : public BuiltInComponent {
public:
    static void Describe(Schema<WheelCollider>& schema);

    float MotorTorque = 0;  ///< newton-metres; positive drives forward
    float BrakeTorque = 0;  ///< newton-metres; any brake overrides the motor
    float SteerAngle = 0;   ///< degrees; positive turns right

    float Radius() const { return radius; }

    /// Negative while the wheel turns backward.
    float Rpm() const { return _rpm; }

    /// Where the visible wheel belongs: sprung, steered, and turned about its x axis.
    Vec3 WorldPosition() const;
    Quat WorldRotation() const;

private:
    friend class bullet::Chassis;

    void OnEnable() override;
    void OnDisable() override;

    float radius = 0.4F;
    float suspensionDistance = 0.3F;
    float stiffness = 30;  // this and the two dampings are per kilogram of the body
    float compressionDamping = 2.5F;
    float reboundDamping = 3.5F;
    float grip = 1.2F;
    float rollInfluence = 0.1F;  // 0: cornering never tips the body; 1: as in nature

    Ref<RigidBody> _body;
    float _rpm = 0;
    float _spin = 0;  // degrees
    float _lift = 0;  // above the rest position, in the object's own units
};

}
