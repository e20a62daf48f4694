#pragma once

#include "Prelude.h"

namespace creatures {

class LegTarget;

/// On a thigh: bends it and its shin so that the foot reaches a foot target, with the knee held high.
/// The knee lies below this object in the tree, and the foot below the knee; how they point at rest does not matter.
/// The foot keeps the turn that it has at rest against the leg's parent, so that what it draws stands level however
/// the knee bends.
class LegRig final : public Component {
public:
    static void Describe(Schema<LegRig>& schema);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    Quat LegFrame() const;

    Ref<SceneObject> knee;
    Ref<SceneObject> foot;
    Ref<LegTarget> target;

    Quat _thighAtRest = kNoRotation;
    Quat _kneeAtRest = kNoRotation;
    Quat _footAtRest = kNoRotation;  // against the leg's parent
};

}
