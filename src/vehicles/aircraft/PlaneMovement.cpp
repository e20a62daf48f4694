/*
 * Replaces the stick's forward push with a throttle that the two buttons change.
 */
#include "vehicles/aircraft/PlaneMovement.h"

#include <algorithm>

#include "platform/physics/RigidBody.h"

namespace vehicles {

Vec3 PlaneMovement::Movement() const {
    // A throttle of 0.5 flies at half of MaxSpeed.
    return _rigidbody->Rotation() * kForward * (_helicopterSettings.MaxSpeed * DeltaTime() * _forwardForce);
}

void PlaneMovement::ForwardForceIncrease() {
    const float gain = _helicopterSettings.ForwardForceMultiplier * DeltaTime();
    _forwardForce = std::min(_forwardForce + gain, _helicopterSettings.MaxForwardForce);
}

void PlaneMovement::BackwardForceIncrease() {
    const float loss = _helicopterSettings.BackwardForceMultiplier * DeltaTime();
    _forwardForce = std::max(_forwardForce - loss, 0.0F);
}

// The base calls this once for each button not held. Climbing therefore gains and loses in the
// same step: multipliers of 0.5 and 0.2 open the throttle by 0.3 a second.
void PlaneMovement::NonInputMovement() {
    HelicopterMovement::NonInputMovement();
    BackwardForceIncrease();
}

void PlaneMovement::OnPlaneEnter() { _rigidbody->SetConstraints(RigidBodyConstraints::FreezeRotationZ); }

void PlaneMovement::OnPlaneExit() { _rigidbody->SetConstraints(RigidBodyConstraints::FreezeRotation); }

}
