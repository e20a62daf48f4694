#pragma once

#include "Prelude.h"

namespace player {

/// How a hold control shrinks under a finger.
struct PressShrink {
    static constexpr float kScaleDownMultiplier = 0.85F;

    void Show(SceneObject& control, bool pressed) const {
        control.SetLocalScale(pressed ? initialScale * kScaleDownMultiplier : initialScale);
    }

    Vec3 initialScale{1};
};

}
