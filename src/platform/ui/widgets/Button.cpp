/*
 * Tracks the press between pointer down and up, passes clicks on to OnClick, and works out its
 * look from the current state whenever it is asked.
 */
#include "platform/ui/widgets/Button.h"

#include "platform/ui/widgets/Image.h"

namespace platform {

void Button::Describe(Schema<Button>& schema) {
    schema.Field("onClick", &Button::OnClick);
    schema.Field("interactable", &Button::Interactable);
    schema.Field("image", &Button::image);
    schema.Field("pressedScale", &Button::pressedScale).Above(0);
    schema.Field("pressedColor", &Button::pressedColor);
    schema.Field("disabledColor", &Button::disabledColor);
}

Image& Button::GetImage() const { return image ? *image : Require<Image>(); }

void Button::OnPointerDown(const PointerEvent&) { _isPressed = true; }

void Button::OnPointerUp(const PointerEvent&) { _isPressed = false; }

void Button::OnPointerClick(const PointerEvent&) {
    if (Interactable && IsRunning()) OnClick.Raise();
}

Appearance Button::GetAppearance() const {
    // Off wins over pressed: a button turned off under a finger loses its pressed look, while the
    // release still clears the flag.
    if (!Interactable) return {.tint = disabledColor};
    return _isPressed ? Appearance{.tint = pressedColor, .scale = pressedScale} : Appearance{};
}

}
