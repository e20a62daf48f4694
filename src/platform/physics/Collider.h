#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class btConvexShape;

namespace platform {

class RigidBody;
struct PhysicMaterial;
namespace bullet {
class Actor;
class Simulation;
struct Part;
}

/// A convex shape on an object. It belongs to the nearest rigid body at or above it; without one it is static, and
/// still follows its object. Contacts and triggers reach the components of its object and of its body's object.
class Collider : public BuiltInComponent {
public:
    static void Describe(Schema<Collider>& schema);

    /// A trigger stops nothing and no query finds it. It reports the colliders that enter and leave it, as long as
    /// one of the two has a rigid body.
    bool IsTrigger() const { return trigger; }
    /// A weightless collider stops what it meets, but leaves its body's centre of mass and its turning as the other
    /// colliders make them: a roof or a rotor that is there to keep the body out of the ground.
    bool IsWeightless() const { return weightless; }
    void SetWeightless(bool value);

    /// In the object's own space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

    const PhysicMaterial& Material() const;
    /// Null stands for the default material.
    void SetMaterial(const PhysicMaterial* value) { material = value; }

    /// The body that this collider belongs to, or null.
    RigidBody* AttachedBody() const;

    /// The point of its shape that reaches furthest in a world direction, as its object stands now, switched on or
    /// not. Nothing, if its object has no usable placement.
    std::optional<Vec3> FurthestPoint(Vec3 direction);

    /// Rises in the order of creation, which keeps events and queries repeatable.
    uint32_t Serial() const { return _serial; }

protected:
    /// The least radius or half extent that a shape is given.
    static constexpr float kThinnest = 0.001F;

    /// To be called when a dimension has changed.
    void Reshape();

private:
    friend class bullet::Simulation;
    friend struct bullet::Part;

    /// The shape about its own centre. No component of `scale` is zero, but one may be negative.
    virtual std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    Vec3 center{0};
    bool trigger = false;
    bool weightless = false;
    const PhysicMaterial* material = nullptr;

    bullet::Simulation* _simulation = nullptr;
    bullet::Actor* _actor = nullptr;
    std::shared_ptr<btConvexShape> _shape;
    Vec3 _shapeScale{0};
    uint32_t _serial = 0;
    bool _isQueued = false;
};

}
