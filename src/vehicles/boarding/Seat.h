#pragma once

#include <vector>

#include "Prelude.h"

namespace vehicles {

/// The point of a vehicle that the player rides on. It lies inside the hull, where the player's body bumps into
/// nothing; to let the player off, it steps outside to a place with room to stand.
class Seat final : public Component {
public:
    static void Describe(Schema<Seat>& schema);

    void Take(SceneObject& rider);
    /// Keeps the rider, if there is one, on the seat.
    void Pin();
    /// Leaves the rider at the seat's new place, turned as it rode and as large as before the ride.
    void Release();

private:
    void OnCreate() override;

    Vec3 FindExit() const;
    bool HasRoom(const Vec3& feet) const;

    /// Places for the rider's feet, best first, from the seat. They turn with the vehicle's heading but never tilt, so
    /// they also serve a vehicle that lies on its side. The last one is taken when none has room.
    std::vector<Vec3> exits;
    Vec3 riderSize{1, 2, 1};
    LayerMask obstacles;  // what a rider cannot stand in
    LayerMask walls;      // and cannot get out through

    Vec3 _insidePosition{0};
    Ref<SceneObject> _rider;
    Vec3 _riderSizeOnFoot{1};
};

}
