#pragma once

#include "Prelude.h"

namespace player {

/// The place, seen from its parent, where things are carried. It draws nearer rather than pass through the ground or
/// a wall, and rises until what it holds clears the ground, so that nothing is let go inside the level. It stays
/// level, so that what is built stands upright.
class DragPoint final : public Component {
public:
    static void Describe(Schema<DragPoint>& schema);

private:
    void OnCreate() override { _restingPlace = Object().LocalPosition(); }
    // Late, once the look, tweens and animation of the frame have turned, grown or moved what it holds.
    void OnLateFrame() override;

    /// How far what it holds reaches below it, as it shows and as it lands, whatever its kind, size or turn.
    float LoadDepth() const;

    LayerMask obstacles;
    float clearance = 0;  // kept from the obstacle's surface

    Vec3 _restingPlace{0};
};

}
