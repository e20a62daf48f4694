#pragma once

#include "Prelude.h"

namespace platform {
class Camera;
class FollowCamera;
}

namespace vehicles {

/// Shows a ride through the vehicle's own camera, with the player's controls drawn over it.
void OpenVehicleCamera(Camera& camera, FollowCamera& rig, Camera& uiCamera);
void CloseVehicleCamera(Camera& camera, FollowCamera& rig);

}
