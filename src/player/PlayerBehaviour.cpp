/*
 * Switches the player's listed components, main camera and body in answer to direct calls and to
 * four static events. Death and respawn touch just the listed components. The ride pair also
 * switches the camera object and the body's constraints, while control of an entity switches the
 * whole player object.
 */
#include "player/PlayerBehaviour.h"

#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "player/health/PlayerHealth.h"
#include "player/health/PlayerHealth_UI.h"
#include "player/possession/EntityController.h"

namespace player {

void PlayerBehaviour::Describe(Schema<PlayerBehaviour>& schema) {
    schema.Field("components", &PlayerBehaviour::components);
    schema.Field("UiCamera", &PlayerBehaviour::UiCamera);
    schema.Field("TankShootButton", &PlayerBehaviour::TankShootButton);
    schema.Needs<RigidBody>();
}

void PlayerBehaviour::OnCreate() {
    // Kept from creation, so that EnableComponents can still reach the camera's object after
    // DisableComponents has switched it off.
    _mainCamera = Camera::Main(GetWorld());
    _rigidbody = Require<RigidBody>();
    Instance = this;
    PlayerHealth::OnPlayerDeath.Subscribe(*this, &PlayerBehaviour::OnPlayerDeath);
    PlayerHealth_UI::OnPlayerRespawn.Subscribe(*this, &PlayerBehaviour::OnPlayerRespawn);
    EntityController::OnEntityGetControlled.Subscribe(*this, &PlayerBehaviour::OnEntityGetControlled);
    EntityController::OnEntityControlCancel.Subscribe(*this, &PlayerBehaviour::OnEntityControlCancel);
}

void PlayerBehaviour::DisableComponents() {
    ChangeComponentsState(false);
    _mainCamera->Object().SetActive(false);
    _rigidbody->SetConstraints(RigidBodyConstraints::FreezeAll);
}

void PlayerBehaviour::EnableComponents() {
    ChangeComponentsState(true);
    _mainCamera->Object().SetActive(true);
    // Lifts only the freeze on position: rotation stays frozen on foot too, so that collisions
    // cannot tip the body over.
    _rigidbody->SetConstraints(RigidBodyConstraints::FreezeRotation);
}

void PlayerBehaviour::ChangeComponentsState(bool state) {
    for (const Ref<Component>& component : components) {
        if (component) SetState(*component, state);
    }
}

}
