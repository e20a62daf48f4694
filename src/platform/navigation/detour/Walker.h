#pragma once

#include <optional>

#include "platform/navigation/detour/Route.h"

namespace platform::detour {

/// One member of the crowd, and how it would walk if it were alone.
class Walker {
public:
    struct Orders {
        std::optional<Vec3> goal;
        float reach = 0;  // it rests just inside this distance from the goal
        float speed = 0;
        float acceleration = 1;
        float radius = 0;
    };

    Orders orders;
    Vec3 position{0};        // on the ground
    bool isInQueue = false;  // beside others with the same goal; it then never squeezes

    /// The velocity that it wants in this step. `place` is where it stands on the mesh.
    Vec3 Steer(NavMesh& mesh, const MeshPoint& place, bool reviewRoute, float seconds);
    /// The level direction in which it wants to go; zero at rest.
    const Vec3& Heading() const { return _heading; }
    /// Ends a step, in which the crowd has let it come this far.
    void ArriveAt(const Vec3& reached, float seconds);
    /// How hard it is to push aside. Standing feet are seen to slide, so who walks gives way to who stands; but a
    /// walker that is held up grows heavier, and so shoulders its way through.
    float Weight() const;
    /// Its radius; but less for one that even shouldering has not freed, as when two pairs want to cross.
    float Room() const;
    bool SharesGoalWith(const Walker& other) const;
    /// How near it must be let to `other`: within its reach if that is whom it is after.
    float NearestNeeded(const Walker& other) const;

private:
    /// How far it still has to go as the crow flies; zero once it has arrived.
    float DistanceLeft(const Vec3& goal) const;

    Route _route;
    Vec3 _heading{0};
    float _heldUpFor = 0;  // seconds; it wears off as it came
};

}
