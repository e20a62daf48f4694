#pragma once

#include "Prelude.h"

namespace player {

/// The place, seen from its parent, where things are carried. It draws nearer rather than pass through the ground or
/// a wall, so that nothing is let go inside the level.
class DragPoint final : public Component {
public:
    static void Describe(Schema<DragPoint>& schema);

private:
    void OnCreate() override { _restingPlace = Object().LocalPosition(); }
    void OnFrame() override;

    LayerMask obstacles;
    float clearance = 0;  // kept from the obstacle's surface

    Vec3 _restingPlace{0};
};

}
