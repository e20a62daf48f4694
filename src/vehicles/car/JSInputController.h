#pragma once

#include <string_view>

#include "Prelude.h"

namespace platform {
class Button;
}
namespace player {
class JSCustomButton;
class PlayerUIController;
}

namespace vehicles {

class PlayerCar;
class PlayerCarDetector;

/// The player's driving panel: turns its buttons and the keys into a car's inputs, and gets the player in and out.
class JSInputController final : public Component {
public:
    static void Describe(Schema<JSInputController>& schema);

    /// 1 forward, -1 backward, or 0.
    float GetVerticalInput() const { return verticalInput; }
    /// From -1, full left, to 1.
    float GetHorizontalInput() const { return horizontalInput; }
    bool IsBraking() const { return IsHeld("Space", *RevButton); }

    void OnCarEnterButtonClick();
    void OnCarExitButtonClick();

    Ref<player::JSCustomButton> AccelerateButton;
    Ref<player::JSCustomButton> BrakeButton;  ///< drives backward
    Ref<player::JSCustomButton> RevButton;    ///< works the brakes
    Ref<player::JSCustomButton> LeftButton;
    Ref<player::JSCustomButton> RightButton;
    Ref<Button> ShootButton;  ///< shown and heard by the gun of a tank

private:
    void OnCreate() override;
    void OnFrame() override;

    void OnPlayerDeath();
    void ShowControls();
    bool IsHeld(std::string_view key, const player::JSCustomButton& button) const;

    Ref<Button> carEnterButton;
    Ref<Button> carExitButton;
    Ref<SceneObject> uiObject;
    float steerSpeed = 2;  // the most that the steering input changes in a second

    float verticalInput = 0;
    float horizontalInput = 0;
    Ref<PlayerCarDetector> _carDetector;
    Ref<PlayerCar> _playerCar;
    Ref<player::PlayerUIController> _playerUIController;
};

}
