/*
 * Passes a world's physics calls on to the Bullet simulation and the flat triggers. Moves and
 * edits are only noted when they happen, so the queries call ApplyChanges before they look.
 * Raycast and the overlaps check their input before that, and a bad one returns empty without
 * touching the simulation.
 */
#include "platform/physics/Physics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Triggers2D.h"
#include "platform/physics/bullet/Conversions.h"
#include "platform/physics/bullet/Queries.h"
#include "platform/physics/bullet/Simulation.h"

namespace platform {
namespace {

/// Longer than any map, and short enough to keep a hit exact to the millimetre.
constexpr float kLongestRay = 4000;

}

Physics::Physics(const PhysicsSettings& settings)
    : _simulation(std::make_unique<bullet::Simulation>(settings.gravity)), _triggers2D(std::make_unique<Triggers2D>()) {
    for (const IgnoredLayers& rule : settings.layerRules) {
        // Each rule is spread into pairs of layers. Naming a pair from one side is enough, because
        // LayerRules keeps it mutual.
        for (Layer other; other.index < Layer::kCount; ++other.index) {
            if (rule.ignores.Contains(other)) SetLayersCollide(rule.layer, other, false);
        }
    }
}

// Defined here, where Simulation and Triggers2D are complete, as their unique_ptrs need.
Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) {
    const Vec3 direction = Normalized(ray.direction);
    // Written as !(length > 0) to turn away NaN too, which length <= 0 would let through. An
    // infinite length passes and is cut to kLongestRay below.
    if (!IsFinite(ray.origin) || !IsFinite(direction) || IsNearZero(direction) || !(length > 0)) return std::nullopt;
    _simulation->ApplyChanges();
    return bullet::CastRay(*_simulation, {ray.origin, direction}, std::min(length, kLongestRay), layers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    // The radius travels as a scale, so that one call checks it together with the center. Its sign
    // is tested separately.
    if (!bullet::Usable({.position = center, .scale = Vec3(radius)}) || radius < 0) return {};
    _simulation->ApplyChanges();
    const btSphereShape sphere(radius);
    return bullet::Overlap(*_simulation, {&sphere, bullet::ToBullet(bullet::Pose{center})}, layers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) {
    // The half extents travel as the scale. The box is then built from the scale and rotation that
    // Usable returns, not from the raw arguments.
    const std::optional<Transform> placed = bullet::Usable({center, rotation, halfExtents});
    if (!placed) return {};
    _simulation->ApplyChanges();
    const btBoxShape box(bullet::ToBullet(glm::abs(placed->scale)));
    return bullet::Overlap(*_simulation, {&box, bullet::ToBullet(bullet::Pose{center, placed->rotation})}, layers);
}

std::vector<LevelSolid> Physics::LevelSolids(LayerMask layers) {
    _simulation->ApplyChanges();
    std::vector<LevelSolid> solids;
    for (const auto& [serial, actor] : _simulation->Actors()) {
        // An actor without a body is static level geometry; it adds one solid for each part of its
        // hull.
        if (actor.Body() != nullptr || !layers.Contains(actor.Object().GetLayer())) continue;
        for (const bullet::Part& part : actor.GetHull().Parts()) solids.push_back(actor.SolidOf(part).ToMesh());
    }
    return solids;
}

size_t Physics::BodyCount() const { return _simulation->World().Native().getNumCollisionObjects(); }

void Physics::SetLayersCollide(Layer first, Layer second, bool collide) {
    _simulation->SetLayersMeet(first, second, collide);
}

bool Physics::LayersCollide(Layer first, Layer second) const { return _simulation->Rules().Meet(first, second); }

void Physics::Step() {
    _simulation->Step();
    _triggers2D->Step();
}

void Physics::Interpolate(float fraction) { _simulation->Interpolate(fraction); }

}
