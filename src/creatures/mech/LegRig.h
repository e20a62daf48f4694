#pragma once

#include "Prelude.h"

namespace creatures {

class LegTarget;

/// On a thigh: bends it and its shin so that the foot reaches a foot target, with the knee held high.
/// The knee lies below this object in the tree, and the foot below the knee; how they point at rest does not matter.
class LegRig final : public Component {
public:
    static void Describe(Schema<LegRig>& schema);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<SceneObject> knee;
    Ref<SceneObject> foot;
    Ref<LegTarget> target;

    Quat _thighAtRest = kNoRotation;
    Quat _kneeAtRest = kNoRotation;
};

}
