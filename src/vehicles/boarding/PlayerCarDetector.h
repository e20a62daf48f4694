#pragma once

#include "vehicles/boarding/VehicleDetector.h"

namespace vehicles {

class JsVehicleController;

/// Finds the car or tank in the crosshair.
class PlayerCarDetector final : public VehicleDetector {
public:
    static void Describe(Schema<PlayerCarDetector>& schema);

    void OnCarEnter() { SetRiding(true); }
    void OnCarExit() { SetRiding(false); }

    /// The one that the enter button would board.
    Ref<JsVehicleController> CarController;

private:
    void SetCandidate(const SceneObject* object) override;
};

}
