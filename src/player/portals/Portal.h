#pragma once

#include <string_view>

#include "Prelude.h"
#include "platform/render/Material.h"

namespace platform {
class Camera;
}

namespace player {

class PortalParts;

/// The root of the portal pair: finds its parts by role, and shows each portal's camera on the other's screen.
class Portal final : public Component {
public:
    /// The player's own body, which the portals do not show.
    static constexpr std::string_view LayerName = "PlayerVisible";

    static void Describe(Schema<Portal>& schema);

    /// Visits the active parts. Of two with one role, the later counts.
    void InitialSetUp();

    /// The traveller whose camera the portals' cameras follow.
    const Ref<SceneObject>& GetPlayer() const { return Player; }
    void SetPlayer(SceneObject* player) { Player = player; }

    /// The parts that the portal gun moves.
    PortalParts& portalA() const { return *_portalA; }
    PortalParts& portalB() const { return *_portalB; }

    const Ref<SceneObject>& PortalA() const { return _a.part; }
    const Ref<SceneObject>& PortalB() const { return _b.part; }
    const Ref<Collider>& ColliderA() const { return _a.collider; }
    const Ref<Collider>& ColliderB() const { return _b.collider; }
    const Ref<Camera>& CameraA() const { return _a.camera; }
    const Ref<Camera>& CameraB() const { return _b.camera; }
    const Ref<SceneObject>& ScreenA() const { return _a.screen; }
    const Ref<SceneObject>& ScreenB() const { return _b.screen; }

private:
    struct End {
        Ref<SceneObject> part;
        Ref<Collider> collider;
        Ref<Camera> camera;
        Ref<SceneObject> screen;
    };

    void OnCreate() override;
    void OnFrame() override;

    void FindPlayer();
    Camera& HidePlayerFrom(Camera& camera) const;
    void ShowOn(SceneObject& screen, Camera& camera) const;

    Shader ScreenCut = Shader::ScreenCut;
    Ref<SceneObject> Player;
    Ref<PortalParts> _portalA;
    Ref<PortalParts> _portalB;

    bool IsMaterialsCreated = false;
    End _a;
    End _b;
};

}
