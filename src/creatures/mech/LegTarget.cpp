/*
 * Keeps a foot planted by writing its stored world position back every frame, and while a step
 * runs, moves that position along a lifted path to the goal.
 */
#include "creatures/mech/LegTarget.h"

#include "creatures/mech/StepSoundSource.h"

namespace creatures {

Vec3 LegTarget::Movement::Evaluate(const Vec3& up, const Curve& stepCurve) const {
    return glm::mix(FromPosition, ToPosition, Clamp01(Progress)) + up * stepCurve.Evaluate(Progress);
}

void LegTarget::Describe(Schema<LegTarget>& schema) {
    schema.Field("stepSpeed", &LegTarget::stepSpeed).Required().Above(0);
    schema.Field("stepCurve", &LegTarget::stepCurve).NotEmpty();
    schema.Needs<StepSoundSource>();
}

void LegTarget::MoveTo(const Vec3& targetPosition) {
    if (_movement) {
        // The start and the progress stay, so the foot still arrives on time, and no second sound
        // plays.
        _movement->ToPosition = targetPosition;
    } else {
        _movement = Movement{.FromPosition = _position, .ToPosition = targetPosition};
        _stepSoundSource->PlayStepSound();
    }
}

void LegTarget::OnCreate() {
    _position = Object().Position();
    _stepSoundSource = Require<StepSoundSource>();
}

void LegTarget::OnFrame() {
    if (_movement) {
        // At a stepSpeed of 4, a frame of 0.05 seconds adds 0.2, so a step takes about five
        // frames.
        _movement->Progress = Clamp01(_movement->Progress + DeltaTime() * stepSpeed);
        _position = _movement->Evaluate(kUp, stepCurve);
        if (_movement->Progress >= 1) _movement.reset();
    }
    Object().SetPosition(_position);
}

}
