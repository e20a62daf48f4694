#pragma once

#include "Prelude.h"

namespace platform {
class FollowCamera;
}

namespace player {

class FixedTouchField;

/// On the rig that trails a controlled creature: lifts the camera as the player looks down. The rig starts hidden.
class EntityCameraController final : public Component {
public:
    static void Describe(Schema<EntityCameraController>& schema);

private:
    void OnStart() override { Object().SetActive(false); }
    void OnFrame() override;

    Ref<FollowCamera> virtualCamera;
    Ref<FixedTouchField> _fixedTouchField;
    Vec2 yOffsetRange{0};  // the least lift and the most
};

}
