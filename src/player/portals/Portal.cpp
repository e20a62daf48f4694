/*
 * Links two portals so that each shows what the other's camera sees. On creation it settles who
 * the player is, then walks the child parts and files each one under end A or end B by its role.
 * The first frame gives both cameras a render texture and puts it on the opposite end's screen.
 * Both ends must have a camera and a screen by then.
 */
#include "player/portals/Portal.h"

#include <memory>

#include "platform/device/Device.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/WorldSettings.h"
#include "player/portals/PortalParts.h"

namespace player {

void Portal::Describe(Schema<Portal>& schema) {
    schema.Field("ScreenCut", &Portal::ScreenCut);
    schema.Field("Player", &Portal::Player);
    schema.Field("portalA", &Portal::_portalA).Required();
    schema.Field("portalB", &Portal::_portalB).Required();
}

void Portal::OnCreate() {
    // A player that is already assigned is kept, and no camera is looked for.
    if (!Player) FindPlayer();
    InitialSetUp();
}

void Portal::FindPlayer() {
    const Camera* camera = Camera::Main(GetWorld());
    if (camera == nullptr) {
        LogError(
            "The main camera is not present. Please attach a Player Transform in the provided field or add a Main "
            "camera as the player in the hierarchy");
        return;
    }
    // Takes the topmost object above the camera, so that the whole player counts as the traveller
    // and not just its eye. A camera with no parent is its own root, which the test below tells
    // apart for the message.
    Player = camera->Object().Root();
    if (Player == &camera->Object()) {
        LogInfo("Setting Main camera as the player as no Player attached in the provided field");
    } else {
        LogInfo("Setting Main camera's root as the player as no Player attached in the provided field");
    }
}

void Portal::InitialSetUp() {
    using enum PortalParts::PortalPart;
    for (const PortalParts* part : Object().GetComponentsInChildren<PortalParts>()) {
        SceneObject& object = part->Object();
        // clang-format off
        switch (part->GetPortalPart()) {
            case None: break;
            case PortalPartA: _a.part = object; break;
            case PortalPartB: _b.part = object; break;
            // An object without a collider leaves this reference empty, so whoever reads it has to
            // expect that.
            case ColliderA: _a.collider = object.GetComponent<Collider>(); break;
            case ColliderB: _b.collider = object.GetComponent<Collider>(); break;
            case CameraA: _a.camera = HidePlayerFrom(object.Require<Camera>()); break;
            case CameraB: _b.camera = HidePlayerFrom(object.Require<Camera>()); break;
            case ScreenA: _a.screen = object; break;
            case ScreenB: _b.screen = object; break;
        }
        // clang-format on
    }
}

Camera& Portal::HidePlayerFrom(Camera& camera) const {
    // Takes one layer out of the camera's mask and keeps the rest. If the project has no such
    // layer, the mask stays as it was and the set-up goes on.
    if (const auto layer = GetWorld().GetContent().Settings<WorldSettings>().FindLayer(LayerName)) {
        camera.cullingMask = camera.cullingMask.Without(*layer);
    } else {
        LogInfo("Layer PlayerVisible does not exist. Please create a layer called PlayerVisible");
    }
    return camera;
}

void Portal::OnFrame() {
    // The textures are made once; without this flag each frame would allocate two new ones.
    if (IsMaterialsCreated) return;
    ShowOn(*_b.screen, *_a.camera);
    ShowOn(*_a.screen, *_b.camera);
    IsMaterialsCreated = true;
}

void Portal::ShowOn(SceneObject& screen, Camera& camera) const {
    const Device& device = GetWorld().Get<Device>();
    // The camera that draws the texture and the material that shows it refer to the same one,
    // sized to the screen as it is on the first frame.
    camera.targetTexture = std::make_shared<RenderTexture>(RenderTexture{device.ScreenWidth(), device.ScreenHeight()});
    screen.Require<MeshRenderer>().material = {ScreenCut, camera.targetTexture};
}

}
