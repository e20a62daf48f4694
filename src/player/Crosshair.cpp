/*
 * Aims from the screen centre, read once at construction, through the camera that was main then.
 * AimedObject relies on Cast, and Cast on GetRay, so all three share one ray.
 */
#include "player/Crosshair.h"

#include "platform/device/Device.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace player {

Crosshair::Crosshair(World& world)
    : _mainCamera(Camera::Main(world)), _rayStartPos(world.Get<Device>().ScreenCentre()) {}

Ray Crosshair::GetRay() const { return _mainCamera->ScreenPointToRay(_rayStartPos); }

std::optional<RayHit> Crosshair::Cast(float length, LayerMask layers) const {
    return _mainCamera->GetWorld().Get<Physics>().Raycast(GetRay(), length, layers);
}

SceneObject* Crosshair::AimedObject(float length, LayerMask layers) const {
    const std::optional<RayHit> hit = Cast(length, layers);
    // A miss leaves the optional empty, so the collider is read only after a hit.
    return hit ? &hit->collider->Object() : nullptr;
}

}
