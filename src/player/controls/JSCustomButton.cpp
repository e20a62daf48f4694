/*
 * Press, release and click all pass through SetPressed, which stores the state with its event and
 * optionally scales the button.
 */
#include "player/controls/JSCustomButton.h"

namespace player {

void JSCustomButton::Describe(Schema<JSCustomButton>& schema) {
    schema.Field("scaleOnClick", &JSCustomButton::scaleOnClick);
}

void JSCustomButton::SetPressed(bool pressed, const PointerEvent& event) {
    isButtonPressed = pressed;
    _currentPointerEventData = event;
    if (scaleOnClick) _shrink.Show(Object(), pressed);
}

}
