/*
 * Switches a vehicle's camera and its rig on and off together, and stacks the UI camera on it
 * while they are on.
 */
#include "vehicles/boarding/VehicleCamera.h"

#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"

namespace vehicles {

void OpenVehicleCamera(Camera& camera, FollowCamera& rig, Camera& uiCamera) {
    camera.Object().SetActive(true);
    rig.Object().SetActive(true);
    camera.stack.emplace_back(uiCamera);
}

void CloseVehicleCamera(Camera& camera, FollowCamera& rig) {
    camera.Object().SetActive(false);
    rig.Object().SetActive(false);
    // Opening adds one entry, so closing takes one off; otherwise every ride would leave another
    // behind.
    if (!camera.stack.empty()) camera.stack.erase(camera.stack.begin());
}

}
