#pragma once

#include "Prelude.h"
#include "player/Crosshair.h"

namespace model {
class CreatedObject;
}

namespace platform {
class FollowCamera;
class Joystick;
}

namespace player {

class EntityController_UI;
class FixedTouchField;
class PlayerMovement;

/// Lets the player take over the creature in the crosshair, until the cancel button is pressed or the creature is gone.
/// It stands outside the player's object, which is inactive meanwhile and is towed along at the creature's exit point.
class EntityController final : public Component {
public:
    static void Describe(Schema<EntityController>& schema);

    static inline Event<> OnEntityGetControlled;
    static inline Event<> OnEntityControlCancel;

    model::CreatedObject* ControlledEntity() const { return _currentControlledEntity.Get(); }

    /// Refused while a creature is controlled, and for the dead and what cannot walk and strike.
    void GetControl();
    void CancelControl();
    void OnControlledEntityAttack();

private:
    void OnCreate() override;
    void OnFrame() override;

    bool CanGetControl() const;
    void CheckCrosshair();
    void Drive();
    void FallIfUnsupported() const;
    bool IsStandingOnSomething() const;
    /// The creature's exit point, or the nearest point to it on the way out where the player has room.
    Vec3 ExitPoint();
    bool HasRoomForPlayer(Vec3 feet);
    void ShowControlScreen(bool show);

    float rayLength = 0;
    LayerMask rayLayer;
    Vec3 attackOffset{0};        // in world axes
    Vec3 attackColliderSize{0};  // half extents
    LayerMask attackLayer;
    LayerMask groundLayer;  // what a creature stands on
    LayerMask wallLayer;    // what the player cannot come back through
    float fallSpeed = 0;    // units a second
    float inputMultiplier = 0;
    Ref<Joystick> controlJoystick;
    Ref<FollowCamera> controlVirtualCamera;
    Ref<Camera> controlCamera;
    Ref<FixedTouchField> controlledEntityTouchField;
    Ref<EntityController_UI> entityControllerUI;
    Ref<SceneObject> cameraParent;
    Ref<SceneObject> entityCanvas;
    Ref<PlayerMovement> playerMovement;

    Crosshair _crosshair;
    Ref<model::CreatedObject> _currentEntity;
    Ref<model::CreatedObject> _currentControlledEntity;
    Vec3 _clearWaist{0};          // where the controlled creature's waist last stood clear of walls
    bool _isControlling = false;  // outlasts a creature that is destroyed without dying
};

}
