#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace platform {

class Navigation;
class RigidBody;

/// Walks its object over the navigation mesh, round walls and other agents, and turns it the way it goes.
///
/// It owns the object's position, and its rigid body, only while it is on and stands on the mesh. Moved from outside it
/// goes along; off the mesh its body falls, and it rejoins where that lands. A body whose position is frozen is being
/// held, and is left alone. Values that are not finite are ignored.
class NavAgent final : public BuiltInComponent {
public:
    static void Describe(Schema<NavAgent>& schema);

    bool IsOnNavMesh() const { return _slot.has_value(); }
    /// Its own walking, without the shoves of others. Exactly zero at rest.
    Vec3 Velocity() const;

    /// Cheap enough for every frame. Where there is no way, the agent goes as near as it can.
    /// An agent that is off takes no orders, and forgets those it had.
    void SetDestination(const Vec3& point);
    const std::optional<Vec3>& Destination() const { return _destination; }
    /// A stopped agent stands, and keeps its destination.
    void SetStopped(bool stopped);

    float Speed() const { return speed; }
    void SetSpeed(float unitsPerSecond);
    void SetAngularSpeed(float degreesPerSecond);
    /// At scale 1. The room it takes grows with its object, and is never less than its round collider needs.
    float Radius() const { return radius; }
    void SetRadius(float value);
    /// It comes to rest just inside this distance from its destination, whatever its scale.
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value);

private:
    friend class Navigation;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void BeforeStep(float seconds);
    void AfterStep(float seconds);

    /// Takes the place on the mesh nearest to the object, or else leaves the mesh. `search` is across and up or down.
    void Settle(const Vec2& search);
    void LeaveMesh();
    bool IsHeld() const;

    float speed = 3.5F;
    float acceleration = 24;
    float angularSpeed = 360;
    float radius = 0.5F;
    float elbowRoom = 0;  // kept clear round its body, for the limbs
    float stoppingDistance = 0;

    Navigation* _navigation = nullptr;
    Ref<RigidBody> _body;
    float _colliderRadius = 0;  // as it was when the agent was switched on
    std::optional<int> _slot;   // in the crowd
    std::optional<Vec3> _destination;
    Vec3 _lastPosition{0};   // to tell moves from outside
    float _strandedFor = 0;  // seconds at rest off the mesh
    bool _isStopped = false;
};

}
