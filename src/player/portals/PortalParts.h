#pragma once

#include "Prelude.h"

namespace platform {
class AudioSource;
class ParticleEffect;
}

namespace player {

/// Marks an object's role in the portal pair. The two movable parts are also put in place through it.
class PortalParts final : public Component {
public:
    enum class PortalPart { None, PortalPartA, PortalPartB, ColliderA, ColliderB, CameraA, CameraB, ScreenA, ScreenB };

    static void Describe(Schema<PortalParts>& schema);

    PortalPart GetPortalPart() const { return ThisPortal; }
    /// Moves to the spawn point now, and turns to face `player` a moment later.
    void ChangePosition(SceneObject& player);

    Event<> OnMoved;

private:
    Routine TurnTo(Ref<SceneObject> player);

    Ref<SceneObject> spawnOffset;
    Quat rotOffset = kNoRotation;  // part A's further turn
    Ref<ParticleEffect> portalParticle;
    Ref<AudioSource> _portalSound;
    PortalPart ThisPortal = PortalPart::None;
};

inline EnumNames NamesOf(PortalParts::PortalPart) {
    return {"None", "PortalPartA", "PortalPartB", "ColliderA", "ColliderB", "CameraA", "CameraB", "ScreenA", "ScreenB"};
}

}
