/*
 * Connects the flight panel's buttons to boarding and leaving. The detector offers an aircraft
 * within reach, PlayerHelicopter holds the one that is flown, and each frame the panel shows its
 * parts by what those two hold. A click passes the change on to both of them and to the player's
 * on-foot interface; a death in flight takes the same way out as the exit button.
 */
#include "vehicles/aircraft/PlayerHelicopter_UI.h"

#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Joystick.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerUIController.h"
#include "player/controls/JSCustomButton.h"
#include "player/health/PlayerHealth.h"
#include "vehicles/aircraft/HelicopterMovement.h"
#include "vehicles/boarding/PlayerHelicopter.h"
#include "vehicles/boarding/PlayerHelicopterDetector.h"

namespace vehicles {

void PlayerHelicopter_UI::Describe(Schema<PlayerHelicopter_UI>& schema) {
    using Panel = PlayerHelicopter_UI;
    schema.Field("helicopterUI", &Panel::helicopterUI).Required();
    schema.Field("helicopterEnterButton", &Panel::helicopterEnterButton).Required();
    schema.Field("helicopterExitButton", &Panel::helicopterExitButton).Required();
    schema.Field("ShootButton", &Panel::ShootButton).Required();
    schema.Field("HelicopterJoystick", &Panel::HelicopterJoystick).Required();
    schema.Field("UpForceButton", &Panel::UpForceButton).Required();
    schema.Field("DownForceButton", &Panel::DownForceButton).Required();
    // These three must sit on the same object, as OnCreate fetches them from there.
    schema.Needs<PlayerHelicopterDetector>();
    schema.Needs<PlayerHelicopter>();
    schema.Needs<player::PlayerUIController>();
}

void PlayerHelicopter_UI::OnCreate() {
    _helicopterDetector = Require<PlayerHelicopterDetector>();
    _playerHelicopter = Require<PlayerHelicopter>();
    _playerUIController = Require<player::PlayerUIController>();
    helicopterEnterButton->OnClick.Subscribe(*this, &PlayerHelicopter_UI::OnCarEnterButtonClick);
    helicopterExitButton->OnClick.Subscribe(*this, &PlayerHelicopter_UI::OnCarExitButtonClick);
    // The event belongs to the class and not to one PlayerHealth, so no instance is needed to
    // subscribe.
    player::PlayerHealth::OnPlayerDeath.Subscribe(*this, &PlayerHelicopter_UI::OnPlayerDeath);
}

// Nothing is remembered here: visibility is read anew each frame, so it follows a boarding or an
// exit however it came about.
void PlayerHelicopter_UI::OnFrame() {
    const bool isSeated = static_cast<bool>(_playerHelicopter->HelicopterController);
    helicopterEnterButton->Object().SetActive(static_cast<bool>(_helicopterDetector->HelicopterMovement));
    helicopterExitButton->Object().SetActive(isSeated);
    helicopterUI->SetActive(isSeated);
}

void PlayerHelicopter_UI::OnCarEnterButtonClick() {
    // The button is only refreshed once a frame, so a click may come when the candidate has
    // already gone.
    if (!_helicopterDetector->HelicopterMovement) return;
    // Boards before the detector is told, because the aircraft to board is read from the detector.
    _playerHelicopter->OnHelicopterEnter(*_helicopterDetector->HelicopterMovement);
    _helicopterDetector->OnHelicopterEnter();
    _playerUIController->OnCarEnter();
}

void PlayerHelicopter_UI::OnCarExitButtonClick() {
    if (!_playerHelicopter->HelicopterController) return;
    _helicopterDetector->OnHelicopterExit();
    _playerHelicopter->OnHelicopterExit();
    _playerUIController->OnCarExit();
}

// A pilot who dies is put out, and waits for the respawn like anyone on foot: left seated, the player would be
// pinned to the seat through the respawn, with the on-foot controls hidden.
void PlayerHelicopter_UI::OnPlayerDeath() {
    // A death on foot has nothing to undo here.
    if (!_playerHelicopter->HelicopterController) return;
    OnCarExitButtonClick();
    // Goes after the exit, so that this is the state the player's components are left in, whatever
    // the exit did to them.
    Require<player::PlayerBehaviour>().ChangeComponentsState(false);
}

}
