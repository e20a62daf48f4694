#pragma once

#include "Prelude.h"

namespace modes {

/// Spins its object about its own axes by a fixed step each frame, so that the speed follows the frame rate.
class ItemRotation final : public Component {
public:
    static void Describe(Schema<ItemRotation>& schema) {
        schema.Field("rotateDirection", &ItemRotation::rotateDirection);
    }

private:
    void OnFrame() override {
        Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * FromEuler(rotateDirection)));
    }

    Vec3 rotateDirection{0};  // degrees a frame
};

}
