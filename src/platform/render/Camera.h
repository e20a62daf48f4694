#pragma once

#include <memory>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/View.h"
#include "platform/scene/Component.h"

namespace platform {

/// Looks along its object's forward axis. Of the enabled cameras that draw to the screen, the one of greatest `depth`
/// is seen, the later enabled of equals, with its stack over it.
class Camera final : public BuiltInComponent {
public:
    static void Describe(Schema<Camera>& schema);

    /// The first enabled camera whose object is tagged "MainCamera", or null.
    static Camera* Main(const World& world);

    /// Whether it draws to the screen: by itself, or as an overlay in the stack of a camera that does.
    bool IsDrawing() const;
    View GetView() const;
    /// From the near plane, through a point in pixels from the bottom left of the screen.
    Ray ScreenPointToRay(Vec2 point) const;
    /// The pixel that a point is seen at; z is how far it lies ahead, so it is negative behind the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;

    float fieldOfView = 60;  // degrees, vertical
    float nearPlane = 0.15F;
    float farPlane = 1000;
    LayerMask cullingMask = LayerMask::All();
    int depth = 0;
    /// An overlay draws only from another camera's stack, in front of everything drawn before it.
    bool overlay = false;
    std::vector<Ref<Camera>> stack;
    /// With one, it draws only when a screen that shows the texture is in sight.
    std::shared_ptr<const RenderTexture> targetTexture;

private:
    friend class Renderer;

    void OnEnable() override;
    void OnDisable() override;
    bool IsBase() const { return !overlay && !targetTexture; }
};

}
