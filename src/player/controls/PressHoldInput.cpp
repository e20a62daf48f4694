#include "player/controls/PressHoldInput.h"

namespace player {

void PressHoldInput::Describe(Schema<PressHoldInput>& schema) {
    schema.Field("changeScaleOnPressed", &PressHoldInput::changeScaleOnPressed);
    schema.Action("ButtonDown", &PressHoldInput::ButtonDown);
    schema.Action("ButtonUp", &PressHoldInput::ButtonUp);
}

void PressHoldInput::ButtonDown() { SetPressed(true); }

void PressHoldInput::SetPressed(bool pressed) {
    buttonPressed = pressed;
    if (changeScaleOnPressed) _shrink.Show(Object(), pressed);
}

}
