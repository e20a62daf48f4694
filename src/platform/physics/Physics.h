#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/LevelSolid.h"
#include "platform/physics/RayHit.h"
#include "platform/scene/Layer.h"

namespace platform {

class Collider;
class Collider2D;
class Triggers2D;
struct PhysicsSettings;
namespace bullet {
class Simulation;
}

/// Simulates a world's bodies and answers questions about its colliders.
///
/// A query sees every move made before it, also in the same frame. It finds solid colliders only, never triggers,
/// and finds nothing when it is given a NaN or a zero direction.
class Physics {
public:
    explicit Physics(const PhysicsSettings& settings);
    ~Physics();

    /// The nearest hit. A collider that the ray starts inside is ignored; one whose surface it starts on is hit.
    std::optional<RayHit> Raycast(const Ray& ray, float length = kInfinity, LayerMask layers = LayerMask::All());

    /// The colliders that touch a shape, in the order in which they were created.
    std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
    std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                          LayerMask layers = LayerMask::All());

    /// The solid colliders that belong to no rigid body, as they stand now.
    std::vector<LevelSolid> LevelSolids(LayerMask layers = LayerMask::All());

    /// How many things take part in the simulation, the level's solids among them.
    size_t BodyCount() const;

    /// Layer rules hold for contacts, triggers and wheels, not for queries.
    void SetLayersCollide(Layer first, Layer second, bool collide);
    bool LayersCollide(Layer first, Layer second) const;

    /// Simulates one step of the clock, moves the objects, then delivers contacts and triggers.
    void Step();

    /// Shows interpolated bodies between their last two poses; `fraction` is how far the frame is into the next step.
    void Interpolate(float fraction);

private:
    friend class Collider;
    friend class Collider2D;
    friend class RigidBody;

    std::unique_ptr<bullet::Simulation> _simulation;
    std::unique_ptr<Triggers2D> _triggers2D;
};

}
