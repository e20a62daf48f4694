/*
 * Places a camera each late frame from its target's heading. The heading trails the target's, the
 * offsets are turned by it, and the camera then sits on the line from the aim point to the wanted
 * place, as far out as ClearShare allows.
 */
#include "platform/render/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

constexpr float kWallGap = 0.4F;
constexpr float kLeastReach = 0.1F;
constexpr float kReachRegainedPerSecond = 1.5F;

}

void FollowCamera::Describe(Schema<FollowCamera>& schema) {
    schema.Field("camera", &FollowCamera::camera).Required();
    schema.Field("follow", &FollowCamera::follow);
    schema.Field("lookAt", &FollowCamera::lookAt);
    schema.Field("followOffset", &FollowCamera::followOffset);
    schema.Field("shoulderOffset", &FollowCamera::shoulderOffset);
    schema.Field("lookOffset", &FollowCamera::lookOffset);
    schema.Field("damping", &FollowCamera::damping).AtLeast(0);
    schema.Field("scalesWithTarget", &FollowCamera::scalesWithTarget);
    schema.Field("obstacles", &FollowCamera::obstacles);
}

void FollowCamera::OnLateFrame() {
    if (!follow || !camera) return;
    const float wantedHeading = follow->EulerAngles().y;
    // The decay makes the lag independent of the frame rate. With a damping of 0.2, a frame of
    // 0.02 seconds closes about 9.5% of the gap.
    const float catchUp = damping > 0 ? 1 - std::exp(-DeltaTime() / damping) : 1;
    // No heading means the first frame since enabling: the reach starts full and the heading
    // snaps. This must come before the heading is set.
    if (!_heading) _reach = 1;
    _heading = _heading ? *_heading + DeltaAngle(*_heading, wantedHeading) * catchUp : wantedHeading;

    const Quat turn = AngleAxis(*_heading, kUp);
    const float scale = scalesWithTarget ? follow->Scale().y : 1;
    const Vec3 aim = (lookAt ? lookAt : follow)->Position() + turn * lookOffset * scale;
    const Vec3 wanted = follow->Position() + turn * (followOffset + shoulderOffset) * scale;
    // In front of an obstacle at once, and back out gently.
    _reach = std::min(ClearShare(aim, wanted), _reach + kReachRegainedPerSecond * DeltaTime());
    // The direction comes from the wanted place, so being pulled in does not turn the view.
    camera->Object().SetPositionAndRotation(glm::mix(aim, wanted, _reach), LookRotation(aim - wanted));
}

float FollowCamera::ClearShare(Vec3 aim, Vec3 wanted) const {
    if (obstacles == LayerMask()) return 1;
    const float length = glm::distance(aim, wanted);
    // The ray runs past the wanted place by the gap, to notice walls just behind it. With a length
    // of 7, a hit at 3.9 leaves (3.9 - 0.4) / 7 = 0.5.
    const auto hit = GetWorld().Get<Physics>().Raycast({aim, Normalized(wanted - aim)}, length + kWallGap, obstacles);
    return hit ? std::clamp((hit->distance - kWallGap) / length, kLeastReach, 1.0F) : 1;
}

}
