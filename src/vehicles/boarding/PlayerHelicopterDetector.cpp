/*
 * Turns whatever the base class found in the crosshair into the aircraft that can be boarded.
 */
#include "vehicles/boarding/PlayerHelicopterDetector.h"

#include "vehicles/aircraft/HelicopterMovement.h"

namespace vehicles {

void PlayerHelicopterDetector::Describe(Schema<PlayerHelicopterDetector>& schema) {
    schema.Base<VehicleDetector>();
    schema.Field("helicopterLayer", &PlayerHelicopterDetector::_vehicleLayer);
}

void PlayerHelicopterDetector::SetCandidate(const SceneObject* object) {
    // An object without the component clears the candidate, just as no object does.
    HelicopterMovement = object != nullptr ? object->GetComponent<vehicles::HelicopterMovement>() : nullptr;
}

}
