/*
 * Keeps the car controller of the object it is given, or none if that is null or has no such
 * component.
 */
#include "vehicles/boarding/PlayerCarDetector.h"

#include "vehicles/car/JsVehicleController.h"

namespace vehicles {

void PlayerCarDetector::Describe(Schema<PlayerCarDetector>& schema) {
    schema.Base<VehicleDetector>();
    // The layer is the base's field, described under a name of this class.
    schema.Field("carLayer", &PlayerCarDetector::_vehicleLayer);
}

void PlayerCarDetector::SetCandidate(const SceneObject* object) {
    CarController = object != nullptr ? object->GetComponent<JsVehicleController>() : nullptr;
}

}
