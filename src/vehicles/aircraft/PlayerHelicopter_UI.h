/*
 * Declares the panel that links the player's flight controls with the components that find and
 * hold an aircraft.
 */
#pragma once

#include "Prelude.h"

namespace platform {
class Button;
class Joystick;
}
namespace player {
class JSCustomButton;
class PlayerUIController;
}

namespace vehicles {

class PlayerHelicopter;
class PlayerHelicopterDetector;

/// The player's flight panel, for helicopters and planes alike. It also gets the player in and out.
class PlayerHelicopter_UI final : public Component {
public:
    static void Describe(Schema<PlayerHelicopter_UI>& schema);

    void OnCarEnterButtonClick();
    void OnCarExitButtonClick();

    // These four controls are public because the aircraft reads them: HelicopterWeapons arms
    // itself with the first, and HelicopterMovement polls the others while it flies.
    Ref<Button> ShootButton;
    Ref<Joystick> HelicopterJoystick;
    Ref<player::JSCustomButton> UpForceButton;
    Ref<player::JSCustomButton> DownForceButton;

private:
    void OnCreate() override;
    void OnFrame() override;

    void OnPlayerDeath();

    Ref<SceneObject> helicopterUI;
    Ref<Button> helicopterEnterButton;
    Ref<Button> helicopterExitButton;

    // Fetched from the same object in OnCreate; the handlers and OnFrame use them unchecked.
    Ref<PlayerHelicopterDetector> _helicopterDetector;
    Ref<PlayerHelicopter> _playerHelicopter;
    Ref<player::PlayerUIController> _playerUIController;
};

}
