#pragma once

#include "Prelude.h"
#include "player/controls/PressShrink.h"

namespace player {

/// A hold input whose two actions the scene binds to a control's pointer-down and pointer-up: the jetpack's thrust.
class PressHoldInput final : public Component {
public:
    static void Describe(Schema<PressHoldInput>& schema);

    void ButtonDown();
    void ButtonUp() { SetPressed(false); }

    bool changeScaleOnPressed = false;
    bool buttonPressed = false;

private:
    void OnStart() override { _shrink.initialScale = Object().LocalScale(); }
    void SetPressed(bool pressed);

    PressShrink _shrink;
};

}
