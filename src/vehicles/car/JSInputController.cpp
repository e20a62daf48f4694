/*
 * Offers the enter button while the detector holds a car, and the exit button and driving controls
 * while the player sits in one. Each frame folds keys and touch buttons into two stored inputs,
 * which the vehicle reads in its physics steps. Boarding and leaving each tell the detector, the
 * player's car component and the player's UI, so the three must change together. Death uses the
 * same way out as the exit button.
 */
#include "vehicles/car/JSInputController.h"

#include "platform/device/Input.h"
#include "platform/ui/widgets/Button.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerUIController.h"
#include "player/controls/JSCustomButton.h"
#include "player/health/PlayerHealth.h"
#include "vehicles/boarding/PlayerCar.h"
#include "vehicles/boarding/PlayerCarDetector.h"
#include "vehicles/car/JsVehicleController.h"

namespace vehicles {

void JSInputController::Describe(Schema<JSInputController>& schema) {
    using Panel = JSInputController;
    schema.Field("carEnterButton", &Panel::carEnterButton).Required();
    schema.Field("carExitButton", &Panel::carExitButton).Required();
    schema.Field("uiObject", &Panel::uiObject).Required();
    schema.Field("AccelerateButton", &Panel::AccelerateButton).Required();
    schema.Field("BrakeButton", &Panel::BrakeButton).Required();
    schema.Field("RevButton", &Panel::RevButton).Required();
    schema.Field("LeftButton", &Panel::LeftButton).Required();
    schema.Field("RightButton", &Panel::RightButton).Required();
    schema.Field("ShootButton", &Panel::ShootButton).Required();
    schema.Field("steerSpeed", &Panel::steerSpeed).Above(0);
    schema.Needs<PlayerCarDetector>();
    schema.Needs<PlayerCar>();
    schema.Needs<player::PlayerUIController>();
}

void JSInputController::OnCreate() {
    _carDetector = Require<PlayerCarDetector>();
    _playerCar = Require<PlayerCar>();
    _playerUIController = Require<player::PlayerUIController>();
    carEnterButton->OnClick.Subscribe(*this, &JSInputController::OnCarEnterButtonClick);
    carExitButton->OnClick.Subscribe(*this, &JSInputController::OnCarExitButtonClick);
    player::PlayerHealth::OnPlayerDeath.Subscribe(*this, &JSInputController::OnPlayerDeath);
}

void JSInputController::OnFrame() {
    ShowControls();

    verticalInput = 0;
    if (IsHeld("W", *AccelerateButton)) verticalInput = 1;
    // Checked after the accelerator, so backward wins when both are held; left wins over right
    // below in the same way.
    if (IsHeld("S", *BrakeButton)) verticalInput = -1;

    float steering = 0;
    if (IsHeld("D", *RightButton)) steering = 1;
    if (IsHeld("A", *LeftButton)) steering = -1;
    // The input slides to its target instead of jumping. At a steerSpeed of 2 a frame of 0.02 s
    // moves it by 0.04, so full lock takes half a second from the centre and a whole one from the
    // other side.
    horizontalInput = MoveTowards(horizontalInput, steering, steerSpeed * DeltaTime());
}

void JSInputController::ShowControls() {
    const bool isSeated = static_cast<bool>(_playerCar->CarController);
    carEnterButton->Object().SetActive(static_cast<bool>(_carDetector->CarController));
    carExitButton->Object().SetActive(isSeated);
    uiObject->SetActive(isSeated);
}

bool JSInputController::IsHeld(std::string_view key, const player::JSCustomButton& button) const {
    return GetWorld().Get<Input>().IsKeyHeld(key) || button.IsButtonPressed();
}

void JSInputController::OnCarEnterButtonClick() {
    // The candidate may have gone since the button was last shown or hidden.
    if (!_carDetector->CarController) return;
    // Comes before the detector is told of the ride, since that drops the candidate which this
    // line reads.
    _playerCar->OnCarEnter(*_carDetector->CarController);
    _carDetector->OnCarEnter();
    _playerUIController->OnCarEnter();
}

void JSInputController::OnCarExitButtonClick() {
    if (!_playerCar->CarController) return;
    _carDetector->OnCarExit();
    _playerCar->OnCarExit();
    _playerUIController->OnCarExit();
}

// A driver who dies is put out, and waits for the respawn like anyone on foot: left seated, the player would be
// pinned to the seat through the respawn, with the on-foot controls hidden.
void JSInputController::OnPlayerDeath() {
    // A death on foot, or in something other than a car, is not this panel's business.
    if (!_playerCar->CarController) return;
    OnCarExitButtonClick();
    // Comes after the exit, so that the components end up off whatever the exit did to them.
    Require<player::PlayerBehaviour>().ChangeComponentsState(false);
}

}
