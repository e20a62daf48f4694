#include "vehicles/boarding/VehicleDetector.h"

#include "model/CreatedObject.h"
#include "player/tools/PlayerDragging.h"

namespace vehicles {

void VehicleDetector::Describe(Schema<VehicleDetector>& schema) {
    schema.Field("rayLength", &VehicleDetector::rayLength).AtLeast(0);
    schema.Needs<player::PlayerDragging>();
}

void VehicleDetector::OnCreate() {
    _crosshair = player::Crosshair(GetWorld());
    _playerDragging = Require<player::PlayerDragging>();
}

void VehicleDetector::OnFrame() {
    const SceneObject* aimed = _canDetect ? _crosshair.AimedObject(rayLength, _vehicleLayer) : nullptr;
    // A part with a collider of its own keeps the candidate; another vehicle, of whichever kind, does not, or the
    // enter button would board a vehicle that is no longer in the crosshair.
    const bool isAPart = aimed != nullptr && aimed->GetComponent<model::CreatedObject>() == nullptr;
    if (!isAPart) SetCandidate(aimed);
}

void VehicleDetector::ChangeDetectState(bool status) {
    _canDetect = status;
    SetCandidate(nullptr);  // at once: another finger may tap the boarding button in this very frame
}

void VehicleDetector::SetRiding(bool isRiding) {
    ChangeDetectState(!isRiding);
    _playerDragging->ChangeDetectStatus(!isRiding);
}

}
