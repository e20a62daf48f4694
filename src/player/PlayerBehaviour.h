#pragma once

#include <vector>

#include "Prelude.h"

namespace platform {
class Camera;
class RigidBody;
}

namespace player {

/// The player's switchboard: turns the player off and on around death, vehicle rides and the control of a creature.
/// Each of the three restores only what it switched off itself.
class PlayerBehaviour final : public Component {
public:
    static void Describe(Schema<PlayerBehaviour>& schema);

    static inline Ref<PlayerBehaviour> Instance;

    /// For a ride: stops the on-foot behaviours and the main camera, and freezes the body.
    void DisableComponents();
    void EnableComponents();
    void ChangeComponentsState(bool state);
    static void SetState(Component& item, bool state) { item.SetEnabled(state); }

    /// Draws the on-screen controls. A vehicle stacks it on its own camera for the ride.
    Ref<Camera> UiCamera;
    Ref<SceneObject> TankShootButton;

private:
    void OnCreate() override;

    void OnPlayerDeath() { ChangeComponentsState(false); }
    void OnPlayerRespawn() { ChangeComponentsState(true); }
    void OnEntityGetControlled() { Object().SetActive(false); }
    void OnEntityControlCancel() { Object().SetActive(true); }

    std::vector<Ref<Component>> components;  // the on-foot behaviours; slots may be empty

    Ref<RigidBody> _rigidbody;
    Ref<Camera> _mainCamera;
};

}
