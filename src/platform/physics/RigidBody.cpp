/*
 * Holds a body's settings and velocities, and works with the Bullet actor that stands for it. Most
 * setters go through Change, which ends in Reconfigure: that limits the motion again and notifies
 * the actor. Code that reads or moves the actor gets it from CurrentActor, which applies pending
 * changes first. While there is no actor in the world, position and rotation are those of the
 * object.
 */
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/bullet/Queries.h"
#include "platform/physics/bullet/Simulation.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

// AddForce divides by the mass, so it has to stay above zero.
constexpr float kLightest = 0.001F;  // kilograms
constexpr float kHeaviest = 1e6F;
constexpr float kFastest = 1000;              // units, or radians, a second
constexpr float kCenterOfMassSlack = 0.005F;  // it is set again every frame, with rounding noise

}

EnumNames NamesOf(RigidBodyInterpolation) { return {"None", "Interpolate", "Extrapolate"}; }
EnumNames NamesOf(CollisionDetectionMode) {
    return {"Discrete", "Continuous", "ContinuousDynamic", "ContinuousSpeculative"};
}

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field("mass", &RigidBody::mass).AtLeast(kLightest).AtMost(kHeaviest);
    schema.Field("linearDamping", &RigidBody::linearDamping).AtLeast(0).AtMost(1);
    schema.Field("angularDamping", &RigidBody::angularDamping).AtLeast(0).AtMost(1);
    schema.Field("useGravity", &RigidBody::useGravity);
    schema.Field("kinematic", &RigidBody::kinematic);
    schema.Field("constraints", &RigidBody::constraints);
    schema.Field("interpolation", &RigidBody::interpolation);
    schema.Field("collisionDetection", &RigidBody::collisionDetection);
}

// The search begins at the object itself. A body that is not running is passed over, so the
// colliders under it go to the next running one above.
RigidBody* RigidBody::Above(const SceneObject* object) {
    for (; object != nullptr; object = object->Parent()) {
        auto* body = object->GetComponent<RigidBody>();
        if (body != nullptr && body->IsRunning()) return body;
    }
    return nullptr;
}

void RigidBody::SetMass(float kilograms) {
    // NaN and infinity are ignored, but a finite mass is brought into range: 0 becomes 0.001.
    if (std::isfinite(kilograms)) Change(mass, std::clamp(kilograms, kLightest, kHeaviest));
}

void RigidBody::SetUseGravity(bool value) { Change(useGravity, value); }
void RigidBody::SetKinematic(bool value) { Change(kinematic, value); }
void RigidBody::SetConstraints(RigidBodyConstraints value) { Change(constraints, value); }
void RigidBody::SetInterpolation(RigidBodyInterpolation value) { Change(interpolation, value); }
void RigidBody::SetCollisionDetection(CollisionDetectionMode value) { Change(collisionDetection, value); }
void RigidBody::SetOwnedByAgent(bool owned) { Change(_isOwnedByAgent, owned); }

void RigidBody::SetCenterOfMass(Vec3 localPoint) {
    if (!bullet::Usable({.position = localPoint})) return;
    // The comparison is with the last point accepted, so slow drift still gets through: after 0, a
    // point at 0.003 is ignored and one at 0.006 is taken.
    if (_centerOfMass && bullet::IsNear(*_centerOfMass, localPoint, kCenterOfMassSlack)) return;
    Change(_centerOfMass, std::optional(localPoint));
}

void RigidBody::SetVelocity(Vec3 value) {
    if (!IsFinite(value)) return;
    _velocity = value;
    ConstrainMotion();
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (!IsFinite(value)) return;
    _angularVelocity = value;
    ConstrainMotion();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // A zero force returns here so that it does not mark the body as disturbed.
    if (!IsMovable() || !IsFinite(force) || force == Vec3(0)) return;
    const bool dependsOnMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    // An impulse of 10 changes the velocity of a 2 kg body by 5; a VelocityChange of 10 changes it
    // by 10 at any mass.
    const Vec3 change = dependsOnMass ? force / mass : force;
    // These two modes act on the velocity at once. The others add up in _acceleration, and only
    // while the body has an actor in the world.
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) {
        SetVelocity(_velocity + change);
    } else if (CurrentActor() != nullptr) {
        // The acceleration that takes a body from rest to kFastest in a single step; more could
        // not show in its clamped velocity.
        constexpr float kHardest = kFastest / Clock::kPhysicsStep;
        _acceleration = glm::clamp(_acceleration + change, -kHardest, kHardest);
        _isDisturbed = true;
    }
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier, ForceMode mode) {
    const bullet::Actor* actor = CurrentActor();
    const Vec3 center = actor != nullptr ? actor->CenterOfMass() : Object().Position();
    // Falls evenly from 1 at the origin to 0 at the radius: a distance of 2.5 in a radius of 10
    // leaves 0.75. A radius of 0 or less gives the full force at any distance.
    const float share = radius > 0 ? Clamp01(1 - glm::distance(center, origin) / radius) : 1;
    // Lowering the origin tilts the push upward. The share above was measured from the true
    // origin, so it stays the same.
    const Vec3 away = center - (origin - kUp * upwardsModifier);
    // At the lowered origin there is no direction away from it, and the push goes straight up.
    AddForce((IsNearZero(away) ? kUp : Normalized(away)) * (force * share), mode);
}

Vec3 RigidBody::Position() const {
    const bullet::Actor* actor = CurrentActor();
    // The simulated pose is preferred, because the object may be showing an interpolated one.
    return actor != nullptr ? actor->GetPose().position : Object().Position();
}

Quat RigidBody::Rotation() const {
    const bullet::Actor* actor = CurrentActor();
    return actor != nullptr ? actor->GetPose().rotation : Object().Rotation();
}

void RigidBody::MovePosition(Vec3 position) {
    if (!bullet::Usable({.position = position})) return;
    bullet::Actor* actor = CurrentActor();
    if (actor == nullptr || !actor->IsMovable()) {
        Object().SetPosition(position);
        return;
    }
    actor->MoveTo({position, actor->GetPose().rotation});
    bullet::PushOutOfLevel(*_simulation, *actor);
    // The push may have shifted the actor, so its position is read again instead of using the
    // argument. The object keeps the rotation it shows now.
    _simulation->Show(*actor, {actor->GetPose().position, Object().Rotation()});
}

void RigidBody::MoveRotation(Quat rotation) {
    if (!IsFinite(rotation)) return;
    // GLM turns a zero quaternion into no rotation here.
    rotation = glm::normalize(rotation);
    bullet::Actor* actor = CurrentActor();
    if (actor == nullptr || !actor->IsMovable()) {
        Object().SetRotation(rotation);
        return;
    }
    actor->MoveTo({actor->GetPose().position, rotation});
    _simulation->Show(*actor, {Object().Position(), rotation});
}

void RigidBody::OnCreate() { _simulation = GetWorld().Get<Physics>()._simulation.get(); }

void RigidBody::OnEnable() {
    // Colliders that were already running were placed without this body, so each is noted again.
    for (Collider* collider : Object().GetComponentsInChildren<Collider>()) {
        if (collider->IsRunning()) _simulation->NoteChange(*collider);
    }
}

void RigidBody::OnDisable() {
    if (_actor != nullptr) _simulation->Dissolve(*_actor);
}

bool RigidBody::IsMovable() const {
    return !kinematic && !_isOwnedByAgent && constraints != RigidBodyConstraints::FreezeAll;
}

// Gives 1 for each free axis and 0 for each frozen one, to be multiplied into a velocity. The
// shift requires the flags for y and z to be the two bits after the one for x. With only y frozen
// the result is (1, 0, 1).
Vec3 RigidBody::FreeAxes(RigidBodyConstraints x) const {
    if (!IsMovable()) return Vec3(0);
    Vec3 free;
    for (int axis = 0; axis < 3; ++axis) {
        free[axis] = (static_cast<unsigned>(constraints) & (static_cast<unsigned>(x) << axis)) == 0 ? 1 : 0;
    }
    return free;
}

template <class T>
void RigidBody::Change(T& setting, T value) {
    // Setting the same value every frame thus neither disturbs the body nor reaches the
    // simulation.
    if (setting == value) return;
    setting = value;
    Reconfigure();
}

void RigidBody::Reconfigure() {
    // A new setting may freeze an axis that still has speed, so the velocities are cut even when
    // there is no actor yet.
    ConstrainMotion();
    if (_actor != nullptr) _simulation->NoteSettingsChange(*_actor);
}

void RigidBody::ConstrainMotion() {
    // The limit applies to each component, not to the length: (2000, 5, 0) becomes (1000, 5, 0)
    // before the frozen axes are zeroed.
    _velocity = glm::clamp(_velocity, -kFastest, kFastest) * FreeAxes(RigidBodyConstraints::FreezePositionX);
    _angularVelocity =
        glm::clamp(_angularVelocity, -kFastest, kFastest) * FreeAxes(RigidBodyConstraints::FreezeRotationX);
    _isDisturbed = true;
}

bullet::Actor* RigidBody::CurrentActor() const {
    if (!IsRunning()) return nullptr;
    // Applying changes can alter _actor, so it is read only afterwards.
    _simulation->ApplyChanges();
    return _actor != nullptr && _actor->IsInWorld() ? _actor : nullptr;
}

}
