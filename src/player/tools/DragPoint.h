#pragma once

#include "Prelude.h"

namespace player {

/// The place, seen from its parent, where things are carried. It draws nearer rather than pass through the ground or
/// a wall, so that nothing is let go inside the level. It stays level, so that what is built stands upright.
class DragPoint final : public Component {
public:
    static void Describe(Schema<DragPoint>& schema);

private:
    void OnCreate() override { _restingPlace = Object().LocalPosition(); }
    void OnFrame() override;

    /// How far the props that it holds reach below it.
    float LoadDepth() const;

    LayerMask propLayers;
    LayerMask obstacles;
    float clearance = 0;  // kept from the obstacle's surface

    Vec3 _restingPlace{0};
};

}
