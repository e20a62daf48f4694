#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

namespace platform {
class WheelCollider;
}

namespace platform::bullet {

class Actor;
class Simulation;

/// Carries an actor on its body's wheel colliders.
class Chassis final : private btVehicleRaycaster {
public:
    Chassis(Simulation& simulation, Actor& actor);

    /// Gives the body this step's impulses of springs, motors, brakes and tyres.
    void Drive();

private:
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

    void HoldStill(const btVector3& up);
    float WheelScale();
    void Fit(const WheelCollider& wheel, btWheelInfo& info, float scale) const;
    /// How far the weight of the body presses the wheel's spring in.
    float Sag(const WheelCollider& wheel) const;

    Simulation& _simulation;
    Actor& _actor;
    btRaycastVehicle _vehicle;
    float _lastScale;
    int _stepsUntilSteady = 0;
};

}
