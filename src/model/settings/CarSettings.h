#pragma once

#include "Prelude.h"

namespace platform {
struct PhysicMaterial;
}

namespace model {

/// How a car or a tank drives.
struct CarSettings {
    static void Describe(Schema<CarSettings>& schema);

    const platform::PhysicMaterial* PhysicMaterial = nullptr;
    int MotorForce = 0;
    int KillMotorForce = 0;  // the threshold of run-over kills
    int MaxSteeringAngle = 0;
    int BrakeForce = 0;
    float StopSpeedThreshold = 0;
};

}
