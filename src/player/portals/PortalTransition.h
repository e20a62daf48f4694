#pragma once

#include "Prelude.h"

namespace platform {
class AudioSource;
class Camera;
class ParticleEffect;
}

namespace player {

class FixedTouchField;
class Portal;

/// On a portal's trigger: keeps that portal's camera in step with the player's, and sends whoever crosses the trigger
/// to the other portal. The trigger's up points out of the portal, and its parent is the portal's movable part.
class PortalTransition final : public Component {
public:
    static void Describe(Schema<PortalTransition>& schema);

    /// Opens this portal, a while from now.
    Task ActivatePortal();
    void DeactivatePortal() { _canTeleport = false; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Collider> PlayerCollider;

private:
    void OnStart() override;
    /// Late, when the player's camera has come to rest: a view that is one frame old would swim in its frame.
    void OnLateFrame() override;

    /// What keeps it from working, or null.
    const char* MissingPiece() const;
    bool IsTraveller(const Collider& collider) const;
    bool HasCrossed(const SceneObject& traveller) const;
    void PlaceCamera() const;
    void Teleport(SceneObject& traveller);
    void TurnToArrivalHeading(SceneObject& traveller);

    Ref<PortalTransition> endPoint;
    Ref<SceneObject> portal;  // its Euler angles, negated, are the arrival heading
    Ref<SceneObject> portalEndPoint;
    Ref<FixedTouchField> fixedTouchField;
    Ref<AudioSource> _teleportSound;
    Ref<ParticleEffect> _teleportParticle;

    Ref<player::Portal> Portal;
    Ref<SceneObject> Player;
    Ref<Camera> PlayerCamera;
    Ref<Camera> ThisCamera;
    Ref<Collider> OtherCollider;
    Ref<SceneObject> PortalPart;
    Ref<SceneObject> OtherPortalPart;

    bool _canTeleport = true;
    bool PlayerCrossedPortal = false;
    Ref<SceneObject> ObjectToTeleport;
};

}
