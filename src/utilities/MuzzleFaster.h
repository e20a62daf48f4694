#pragma once

#include "Prelude.h"

namespace utilities {

/// Shrinks a flash to nothing within a few frames, and removes it. Its scale sets how long that takes.
class MuzzleFaster final : public Component {
private:
    static constexpr float kScaleLostPerSecond = 100;

    void OnFrame() override {
        const Vec3 scale = Object().LocalScale();
        if (scale.x <= 0) return Object().Destroy();
        // The last shrink may take it below nothing, and it is still drawn so, mirrored, for that frame.
        Object().SetLocalScale(scale - kScaleLostPerSecond * DeltaTime());
    }
};

}
