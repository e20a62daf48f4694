#pragma once

#include <optional>

#include "Prelude.h"
#include "platform/core/Bounds.h"
#include "platform/physics/RayHit.h"

namespace platform {
class Camera;
}

namespace player {

/// The line of sight through the middle of the screen, along which every tool and detector aims.
/// It keeps to the camera that was the main one when it was made.
class Crosshair {
public:
    Crosshair() = default;
    explicit Crosshair(World& world);

    const Camera& MainCamera() const { return *_mainCamera; }
    Ray GetRay() const;
    std::optional<RayHit> Cast(float length, LayerMask layers) const;
    /// The object of the collider that is hit, or null.
    SceneObject* AimedObject(float length, LayerMask layers) const;

private:
    Ref<Camera> _mainCamera;
    Vec2 _rayStartPos{0};
};

}
