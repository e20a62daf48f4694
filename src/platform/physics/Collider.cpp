/*
 * Keeps a collider known to the simulation while it is enabled, and reports its changes of shape
 * and place. Setters that alter the shape or its mass go through Reshape, which notes the change
 * rather than applying it. OnCreate has to run first, since it fetches the simulation that the
 * other callbacks use unchecked.
 */
#include "platform/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "platform/assets/Content.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/bullet/Conversions.h"
#include "platform/physics/bullet/Part.h"
#include "platform/physics/bullet/Simulation.h"
#include "platform/scene/World.h"

namespace platform {

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("center", &Collider::center);
    schema.Field("trigger", &Collider::trigger);
    schema.Field("weightless", &Collider::weightless);
    schema.Field("material", &Collider::material);
}

void Collider::SetCenter(Vec3 value) {
    if (!IsFinite(value)) return;
    center = value;
    Reshape();
}

void Collider::SetWeightless(bool value) {
    weightless = value;
    Reshape();
}

const PhysicMaterial& Collider::Material() const { return material != nullptr ? *material : PhysicMaterial::Default(); }

// Looked up on each call, so a new parent or a body switched off counts at once.
RigidBody* Collider::AttachedBody() const { return RigidBody::Above(&Object()); }

std::optional<Vec3> Collider::FurthestPoint(Vec3 direction) {
    const std::optional<bullet::Part> part = bullet::Part::Of(*this);
    if (!part || !IsFinite(direction)) return std::nullopt;
    // The shape answers in its own space, so the direction is turned into it and the point turned
    // back out. This supporting vertex includes Bullet's margin.
    const Vec3 along = glm::inverse(part->pose.rotation) * direction;
    const Vec3 point = bullet::FromBullet(part->shape->localGetSupportingVertex(bullet::ToBullet(along)));
    return part->pose.position + part->pose.rotation * point;
}

void Collider::Reshape() {
    // The old shape goes even while the collider is switched off, so it cannot outlive its
    // dimensions.
    _shape.reset();
    if (IsRunning()) _simulation->NoteChange(*this);
}

void Collider::OnCreate() {
    _simulation = GetWorld().Get<Physics>()._simulation.get();
    _serial = _simulation->NextSerial();
}

void Collider::OnEnable() {
    WatchTransform(true);
    _simulation->Add(*this);
}

void Collider::OnDisable() {
    WatchTransform(false);
    _simulation->Remove(*this);
}

void Collider::OnTransformChanged() { _simulation->NoteMove(*this); }

}
