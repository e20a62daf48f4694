#include "creatures/mech/LegRig.h"

#include <algorithm>
#include <cmath>

#include "creatures/mech/LegTarget.h"

namespace creatures {
namespace {

/// Turns `joint` the short way, until `end`, which hangs from it, lies towards `point`.
void Aim(SceneObject& joint, const SceneObject& end, const Vec3& point) {
    const Vec3 from = Normalized(end.Position() - joint.Position());
    const Vec3 to = Normalized(point - joint.Position());
    if (!IsNearZero(from) && !IsNearZero(to)) joint.SetRotation(Quat(from, to) * joint.Rotation());
}

}

void LegRig::Describe(Schema<LegRig>& schema) {
    schema.Field("knee", &LegRig::knee).Required();
    schema.Field("foot", &LegRig::foot).Required();
    schema.Field("target", &LegRig::target).Required();
}

void LegRig::OnCreate() {
    _thighAtRest = Object().LocalRotation();
    _kneeAtRest = knee->LocalRotation();
    _footAtRest = glm::conjugate(LegFrame()) * foot->Rotation();
}

void LegRig::OnLateFrame() {
    if (!target) return;
    Object().SetLocalRotation(_thighAtRest);
    knee->SetLocalRotation(_kneeAtRest);

    const Vec3 hip = Object().Position();
    const Vec3 goal = target->Position();
    const float thigh = glm::distance(hip, knee->Position());
    const float shin = glm::distance(knee->Position(), foot->Position());
    const Vec3 along = Normalized(goal - hip);
    const float reach = std::min(glm::distance(hip, goal), thigh + shin);
    if (IsNearZero(along * reach)) return;

    // The knee is the top of the triangle that the two bones make over the line from hip to foot.
    const float ahead = std::clamp((reach * reach + thigh * thigh - shin * shin) / (2 * reach), -thigh, thigh);
    const Vec3 bend = knee->Position() - hip + kUp * 2.0F * thigh;  // upwards, and out as it is at rest
    const Vec3 aside = Normalized(bend - along * glm::dot(bend, along));
    Aim(Object(), *knee, hip + along * ahead + aside * std::sqrt(thigh * thigh - ahead * ahead));
    Aim(*knee, *foot, goal);
    // A cup on a bent stilt, turned with it, dipped its rim into the ground as a dead walker sank onto its knees.
    foot->SetRotation(LegFrame() * _footAtRest);
}

Quat LegRig::LegFrame() const { return Object().Parent() != nullptr ? Object().Parent()->Rotation() : kNoRotation; }

}
