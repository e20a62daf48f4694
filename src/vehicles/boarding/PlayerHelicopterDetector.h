#pragma once

#include "vehicles/boarding/VehicleDetector.h"

namespace vehicles {

class HelicopterMovement;

/// Finds the helicopter or plane in the crosshair.
class PlayerHelicopterDetector final : public VehicleDetector {
public:
    static void Describe(Schema<PlayerHelicopterDetector>& schema);

    void OnHelicopterEnter() { SetRiding(true); }
    void OnHelicopterExit() { SetRiding(false); }

    /// The one that the enter button would board.
    Ref<vehicles::HelicopterMovement> HelicopterMovement;

private:
    void SetCandidate(const SceneObject* object) override;
};

}
