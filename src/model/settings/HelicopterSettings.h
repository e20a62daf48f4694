#pragma once

#include "Prelude.h"

namespace platform {
struct PhysicMaterial;
}

namespace model {

/// How a helicopter or a plane flies, and the box that it collides with.
struct HelicopterSettings {
    static void Describe(Schema<HelicopterSettings>& schema);

    const platform::PhysicMaterial* PhysicMaterial = nullptr;  // a plane takes that of its CarSettings
    float MaxSpeed = 0;
    float AngleSpeed = 0;
    float RollMultiplier = 0;  // tilt for each unit of input
    float RollSpeed = 0;
    Vec2 IdleRollValue{0};  // amplitudes of the idle sway
    float IdleRollSpeed = 0;
    float UpForce = 0;
    float ForwardForce = 0;
    float ForwardForceMultiplier = 0;   // a plane's throttle gain in a second
    float BackwardForceMultiplier = 0;  // and its loss
    float MaxForwardForce = 0;
    Vec3 ColliderCenter{0};
    Vec3 ColliderSize{0};
};

}
