#pragma once

#include "vehicles/aircraft/HelicopterMovement.h"

namespace vehicles {

/// A plane flies where its nose points, as fast as its throttle says. The climb button opens the throttle, and each
/// of the two buttons that is not held closes it a little, as does holding the descend button.
class PlaneMovement final : public HelicopterMovement {
public:
    static void Describe(Schema<PlaneMovement>& schema) { schema.Base<HelicopterMovement>(); }

private:
    Vec3 Movement() const override;
    void ForwardForceIncrease() override;
    void BackwardForceIncrease() override;
    void NonInputMovement() override;
    void OnPlaneEnter() override;
    void OnPlaneExit() override;

    float _forwardForce = 0;  // the throttle; it keeps its setting between flights
};

}
