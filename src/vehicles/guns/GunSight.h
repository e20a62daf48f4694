#pragma once

#include "Prelude.h"

namespace vehicles {

/// A mark in front of a vehicle's camera that covers the spot which the gun would hit. Its object is a child of the
/// camera's, and keeps its distance from it, so that the mark keeps its size and nothing hides it.
class GunSight final : public Component {
public:
    static void Describe(Schema<GunSight>& schema);

private:
    void OnLateFrame() override;

    Ref<SceneObject> barrel;  // shoots along its forward axis
    LayerMask targets;
    float range = 100;
};

}
