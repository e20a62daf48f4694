/*
 * Lends the player's UI camera, helicopter panel and object to the aircraft being boarded, and
 * switches the player's own components off for the ride. Leaving goes through the reference kept
 * at boarding, so an exit must follow an enter.
 */
#include "vehicles/boarding/PlayerHelicopter.h"

#include "platform/render/Camera.h"
#include "player/PlayerBehaviour.h"
#include "vehicles/aircraft/HelicopterMovement.h"
#include "vehicles/aircraft/PlayerHelicopter_UI.h"

namespace vehicles {

void PlayerHelicopter::Describe(Schema<PlayerHelicopter>& schema) {
    schema.Needs<PlayerHelicopter_UI>();
    schema.Needs<player::PlayerBehaviour>();
}

void PlayerHelicopter::OnCreate() {
    _playerHelicopterUI = Require<PlayerHelicopter_UI>();
    _playerBehaviour = Require<player::PlayerBehaviour>();
}

void PlayerHelicopter::OnHelicopterEnter(HelicopterMovement& helicopterController) {
    HelicopterController = helicopterController;
    helicopterController.OnHelicopterEnter(*_playerBehaviour->UiCamera, *_playerHelicopterUI, Object());
    _playerBehaviour->DisableComponents();
}

void PlayerHelicopter::OnHelicopterExit() {
    HelicopterController->OnHelicopterExit();
    // Cleared only now, because the aircraft's own exit is called through it.
    HelicopterController = nullptr;
    _playerBehaviour->EnableComponents();
}

}
