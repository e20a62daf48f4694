/*
 * Moves a projectile forward and turns its contacts into effects and damage. SetUpBullet supplies
 * speed, damage and direction and starts the lifetime; each physics step then renews the velocity.
 * A contact leaves the effect and goes to one of two virtual handlers, which subclasses override
 * to blast.
 */
#include "player/weapons/projectiles/WeaponProjectile.h"

#include "creatures/IDamageble.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"

namespace player {
namespace {

using creatures::IDamageble;

}

void WeaponProjectile::OnCreate() {
    _rigidbody = Require<RigidBody>();
    _camera = Camera::Main(GetWorld());
}

void WeaponProjectile::SetUpBullet(int damage, float speed, const Vec3& rotation, TemplateOf<ParticleEffect> hitEffect,
                                   const Vec3& /*fallDirection*/, float explodeDelay) {
    _damage = damage;
    hitParticle = hitEffect;
    _speed = speed;
    _explodeDelay = explodeDelay;
    // Without a main camera at creation, the spawned rotation stays and `rotation` goes unused.
    if (_camera) Object().SetRotation(FromEuler({_camera->Object().EulerAngles().x, rotation.y, rotation.z}));
    Object().Destroy(kLifetimeSeconds);
}

// Setting the velocity anew on each step keeps gravity or a push from bending the flight for
// longer than a step.
void WeaponProjectile::OnPhysicsStep() { _rigidbody->SetVelocity(Object().Forward() * _speed); }

void WeaponProjectile::OnTriggerEnter(Collider& other) {
    // An aircraft's shots leave from inside its own body, and would hurt it as they set off.
    if (_player && other.Object().IsUnder(*_player)) return;

    SpawnEffect();
    if (auto* damageble = other.GetComponent<IDamageble>()) {
        OnTrigger(*damageble);
    } else {
        OnTriggerAOE();
    }
}

void WeaponProjectile::SpawnEffect() {
    if (hitParticle) GetWorld().Instantiate(*hitParticle, Object().Position());
}

void WeaponProjectile::OnTrigger(IDamageble& damageble) {
    Hurt(damageble);
    // Switched off rather than destroyed, so an override can still blast from its position after
    // calling this. Removal is left to the timed Destroy from SetUpBullet.
    Object().SetActive(false);
}

void WeaponProjectile::Blast(float radius) {
    for (const Ref<Collider>& collider : GetWorld().Get<Physics>().OverlapSphere(Object().Position(), radius)) {
        if (auto* damageble = collider->GetComponent<IDamageble>()) Hurt(*damageble);
    }
}

void WeaponProjectile::Hurt(IDamageble& damageble) {
    damageble.TakeDamage(static_cast<float>(_damage), _player.Get(), &Object());
}

}
