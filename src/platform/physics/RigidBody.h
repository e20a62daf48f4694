#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/RigidBodyConstraints.h"
#include "platform/scene/Component.h"

namespace platform {

class CharacterJoint;
class WheelCollider;
namespace bullet {
class Actor;
class Chassis;
class Simulation;
}

enum class ForceMode {
    Force,           ///< newtons, over the next step
    Acceleration,    ///< the same, whatever the mass
    Impulse,         ///< newton-seconds, at once
    VelocityChange,  ///< the same, whatever the mass
};

enum class RigidBodyInterpolation { None, Interpolate, Extrapolate };
EnumNames NamesOf(RigidBodyInterpolation);

/// Bullet has one kind of continuous detection, which the three continuous modes share. It needs a body with a single
/// collider. Triggers are swept in any mode.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
EnumNames NamesOf(CollisionDetectionMode);

/// Lets physics move an object. A write to the object's transform, or a parent's move, always wins over it; but a bone
/// of a ragdoll that is switched on lies where physics leaves it, whatever moves or turns above it.
///
/// A body without an enabled collider is not simulated and costs nothing. One that is kinematic, owned by an agent or
/// frozen on every axis is immovable: it has no velocity, ignores forces, and does not touch a body that it rides on.
/// Values that are not finite are ignored.
class RigidBody final : public BuiltInComponent {
public:
    static void Describe(Schema<RigidBody>& schema);

    /// The nearest running body at or above `object`, or null.
    static RigidBody* Above(const SceneObject* object);

    /// Kept for designers and tools only: Bullet solves all bodies with one iteration count.
    int SolverIterations = 6;
    int SolverVelocityIterations = 1;

    float Mass() const { return mass; }
    void SetMass(float kilograms);

    void SetUseGravity(bool value);

    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    RigidBodyConstraints Constraints() const { return constraints; }
    void SetConstraints(RigidBodyConstraints value);

    void SetInterpolation(RigidBodyInterpolation value);

    CollisionDetectionMode CollisionDetection() const { return collisionDetection; }
    void SetCollisionDetection(CollisionDetectionMode value);

    /// In the object's own space. Until it is set, it is the middle of the body's colliders.
    void SetCenterOfMass(Vec3 localPoint);

    /// While a navigation agent owns the body it is immovable, whatever `IsKinematic` says. It pushes loose bodies,
    /// ignores the level, other agents and ragdolls, and lets vehicles through, which still report the contact. A body
    /// that stays wedged deep inside it while it stands still is let through too, until it is out.
    bool IsOwnedByAgent() const { return _isOwnedByAgent; }
    void SetOwnedByAgent(bool owned);

    /// Simulated and movable: the simulation moves it, and so do writes to its transform and, unless it is a bone of
    /// a ragdoll, its parents' moves.
    bool IsLoose() const { return IsMovable() && CurrentActor() != nullptr; }

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 value);

    /// Radians a second, about world axes.
    void SetAngularVelocity(Vec3 value);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    /// Pushes away from a point `upwardsModifier` below `origin`, fading to nothing at `radius` (0: no fading).
    void AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    /// The simulated pose. The object of an interpolated body is shown up to one step away from it.
    Vec3 Position() const;
    Quat Rotation() const;

    /// Takes effect at once, also along frozen axes. A movable body is kept out of the level, and slides along it.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

private:
    friend class CharacterJoint;
    friend class WheelCollider;
    friend class bullet::Actor;
    friend class bullet::Chassis;
    friend class bullet::Simulation;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsMovable() const;
    /// 1 for each axis of position or of rotation that is free, 0 for each that is not; `x` is the first one's flag.
    Vec3 FreeAxes(RigidBodyConstraints x) const;
    template <class T>
    void Change(T& setting, T value);
    void Reconfigure();
    void ConstrainMotion();
    /// The actor with every change applied, or null while the body is not simulated.
    bullet::Actor* CurrentActor() const;

    float mass = 1;
    float linearDamping = 0;  // share of the velocity lost in a second
    float angularDamping = 0.05F;
    bool useGravity = true;
    bool kinematic = false;
    RigidBodyConstraints constraints = RigidBodyConstraints::None;
    RigidBodyInterpolation interpolation = RigidBodyInterpolation::None;
    CollisionDetectionMode collisionDetection = CollisionDetectionMode::Discrete;

    bullet::Simulation* _simulation = nullptr;
    bullet::Actor* _actor = nullptr;
    std::vector<CharacterJoint*> _joints;  // those that hold it and those that hang from it, while they are enabled
    std::vector<WheelCollider*> _wheels;
    std::optional<Vec3> _centerOfMass;
    Vec3 _velocity{0};
    Vec3 _angularVelocity{0};
    Vec3 _acceleration{0};
    bool _isOwnedByAgent = false;
    bool _isDisturbed = false;  // pushed since the last step, so it must wake
};

}
