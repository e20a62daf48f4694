#pragma once

#include "Prelude.h"

namespace platform {
class UiRect;
}

namespace player {

/// A plain touch look for a camera rig: the latest finger turns this object while it moves inside the control zone.
class CameraMovement final : public Component {
public:
    static void Describe(Schema<CameraMovement>& schema);

private:
    void OnFrame() override;

    float touchXSpeed = 2;  // degrees a pixel
    float touchYSpeed = 2;
    float minYRotation = 0;  // degrees of pitch
    float maxYRotation = 0;
    Ref<UiRect> controlZone;

    float yaw = 0;
    float pitch = 0;
};

}
