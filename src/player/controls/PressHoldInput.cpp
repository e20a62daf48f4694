/*
 * Turns the scene's two bound actions into a flag that JetpackController polls in every frame,
 * with an optional shrink.
 */
#include "player/controls/PressHoldInput.h"

#include "shell/catalogue/ModelsMenuController.h"

namespace player {

void PressHoldInput::Describe(Schema<PressHoldInput>& schema) {
    schema.Field("changeScaleOnPressed", &PressHoldInput::changeScaleOnPressed);
    schema.Action("ButtonDown", &PressHoldInput::ButtonDown);
    schema.Action("ButtonUp", &PressHoldInput::ButtonUp);
}

void PressHoldInput::ButtonDown() {
    SetPressed(true);
    // Without a catalogue the press still counts; only the hint arrow is left alone.
    if (const auto& catalogue = shell::ModelsMenuController::Instance)
        catalogue->TutorailArrowToShootButton->SetActive(false);
}

void PressHoldInput::SetPressed(bool pressed) {
    buttonPressed = pressed;
    if (changeScaleOnPressed) _shrink.Show(Object(), pressed);
}

}
