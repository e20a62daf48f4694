/*
 * Keeps the renderer's list of enabled cameras and converts between screen pixels and the world.
 * Enabling appends a camera and disabling removes it, so the list stands in the order of enabling,
 * which Main follows. GetView gathers the object's pose and the lens settings afresh on each call,
 * and both conversions start from it.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace platform {

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("fieldOfView", &Camera::fieldOfView).AtLeast(1).AtMost(170);
    schema.Field("nearPlane", &Camera::nearPlane).Above(0);
    schema.Field("farPlane", &Camera::farPlane);
    schema.Field("cullingMask", &Camera::cullingMask);
    schema.Field("depth", &Camera::depth);
    schema.Field("overlay", &Camera::overlay);
    schema.Field("stack", &Camera::stack);
    // An empty text means that the camera passes.
    schema.Check([](const Camera& camera) {
        return camera.farPlane > camera.nearPlane ? "" : "the far plane must lie beyond the near plane";
    });
}

Camera* Camera::Main(const World& world) {
    for (Camera* camera : world.Get<Renderer>()._cameras)
        if (camera->Object().Tag == "MainCamera") return camera;
    return nullptr;
}

bool Camera::IsDrawing() const {
    const auto stacksThis = [this](const Camera* base) {
        return base->IsBase() &&
               std::ranges::any_of(base->stack, [this](const Ref<Camera>& over) { return over == this; });
    };
    // The list holds enabled cameras only, so being in the stack of a disabled one does not count,
    // nor does being in the stack of another overlay.
    return IsRunning() && (IsBase() || std::ranges::any_of(GetWorld().Get<Renderer>()._cameras, stacksThis));
}

View Camera::GetView() const {
    const Vec2 screen = GetWorld().Get<Device>().ScreenSize();
    return {Object().Position(), Object().Rotation(), fieldOfView, screen.x / screen.y, nearPlane, farPlane,
            cullingMask};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const View view = GetView();
    // Pixels become -1 to 1 across the screen: x = 600 of 800 gives 0.5.
    const Vec2 fromCentre = point / GetWorld().Get<Device>().ScreenSize() * 2.0F - 1.0F;
    const Vec3 ahead = view.rotation * Vec3(fromCentre * view.HalfExtent(), 1);
    // The unscaled vector has a depth of 1, so multiplying it by the near distance lands on the
    // near plane. Normalized first, it would fall short towards the screen's edges.
    return {view.eye + ahead * nearPlane, Normalized(ahead)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec4 clip = GetView().WorldToClip() * Vec4(point, 1);
    return {(Vec2(clip) / clip.w + 1.0F) / 2.0F * GetWorld().Get<Device>().ScreenSize(), clip.w};
}

void Camera::OnEnable() { GetWorld().Get<Renderer>()._cameras.push_back(this); }

void Camera::OnDisable() { std::erase(GetWorld().Get<Renderer>()._cameras, this); }

}
