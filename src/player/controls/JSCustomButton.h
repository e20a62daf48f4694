#pragma once

#include "Prelude.h"
#include "platform/ui/pointer/Pointer.h"
#include "player/controls/PressShrink.h"

namespace player {

/// A button that is pressed for as long as a finger rests on it: fire, the pedals, climb and descend.
class JSCustomButton final : public Component, public PointerHandler {
public:
    static void Describe(Schema<JSCustomButton>& schema);

    void OnPointerDown(const PointerEvent& event) override { SetPressed(true, event); }
    void OnPointerUp(const PointerEvent& event) override { SetPressed(false, event); }
    void OnPointerClick(const PointerEvent& event) override { SetPressed(false, event); }

    bool IsButtonPressed() const { return isButtonPressed; }
    /// The live record of the last finger on it; null before the first.
    const PointerEvent& GetPointerEventData() const { return _currentPointerEventData; }
    /// Counts as released for the rest of this hold.
    void DeactivatePressedStatus() { isButtonPressed = false; }

private:
    void OnCreate() override { _shrink.initialScale = Object().LocalScale(); }
    void SetPressed(bool pressed, const PointerEvent& event);

    bool scaleOnClick = false;

    bool isButtonPressed = false;
    PointerEvent _currentPointerEventData;
    PressShrink _shrink;
};

}
