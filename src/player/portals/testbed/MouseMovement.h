#pragma once

#include "Prelude.h"

namespace player {

class PlayerController;

/// The smoothed mouse look of the workshop's player: pitches its own object, and turns the character above it.
class MouseMovement final : public Component {
public:
    static void Describe(Schema<MouseMovement>& schema);

    float sensitivity = 1;
    float smoothing = 2;

private:
    void OnStart() override;
    void OnFrame() override;

    Vec2 mouseLook{0};  // degrees to the right and upward
    Vec2 changeinDelta{0};
    Ref<PlayerController> Character;
};

}
