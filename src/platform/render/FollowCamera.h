#pragma once

#include <optional>

#include "platform/render/Camera.h"

namespace platform {

/// A rig that, while enabled, keeps a camera behind one object and aimed at another.
/// It takes on its target's heading only, so the horizon stays level however the target tumbles.
class FollowCamera final : public BuiltInComponent {
public:
    static void Describe(Schema<FollowCamera>& schema);

    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;  // the followed object, if none
    Vec3 followOffset{0, 3, -7};
    Vec3 shoulderOffset{0};  // added to the follow offset; for the player's own say in the view

private:
    void OnEnable() override { _heading.reset(); }
    void OnLateFrame() override;
    /// How much of the way from the aim point to `wanted` is clear of obstacles.
    float ClearShare(Vec3 aim, Vec3 wanted) const;

    Ref<Camera> camera;
    Vec3 lookOffset{0, 1, 0};
    float damping = 0.2F;  // seconds that the camera lags behind a turn
    bool scalesWithTarget = false;
    LayerMask obstacles;

    std::optional<float> _heading;
    float _reach = 1;
};

}
