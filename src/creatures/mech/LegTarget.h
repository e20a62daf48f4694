#pragma once

#include <optional>

#include "Prelude.h"
#include "platform/core/Curve.h"

namespace creatures {

class StepSoundSource;

/// Where a foot is. It holds its place in the world, however its parents move, until it is told to step.
class LegTarget final : public Component {
public:
    /// A step under way.
    struct Movement {
        float Progress = 0;  // 0..1
        Vec3 FromPosition{0};
        Vec3 ToPosition{0};

        Vec3 Evaluate(const Vec3& up, const Curve& stepCurve) const;
    };

    static void Describe(Schema<LegTarget>& schema);

    Vec3 Position() const { return _position; }
    bool IsMoving() const { return _movement.has_value(); }
    /// Begins a step, or aims the one under way anew.
    void MoveTo(const Vec3& targetPosition);

private:
    void OnCreate() override;
    void OnFrame() override;

    float stepSpeed = 0;  // steps a second
    Curve stepCurve;      // the lift above the straight path

    Vec3 _position{0};
    std::optional<Movement> _movement;
    Ref<StepSoundSource> _stepSoundSource;
};

}
