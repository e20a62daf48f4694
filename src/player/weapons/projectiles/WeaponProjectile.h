#pragma once

#include "Prelude.h"

namespace platform {
class Camera;
class ParticleEffect;
class RigidBody;
}

namespace creatures {
class IDamageble;
}

namespace player {

/// A bullet, and the base of all that guns fire. It flies straight and through walls, leaves its hit effect at every
/// contact, and stops at the first thing that it can hurt. It never meets its own shooter.
class WeaponProjectile : public Component {
public:
    /// The attacker of all its damage: the player, or the vehicle that fired.
    void SetUpPlayerMovement(SceneObject& player) { _player = player; }

    /// Sends it off with the main camera's pitch and the yaw and roll of `rotation`. Nothing falls, so `fallDirection`
    /// has no effect.
    void SetUpBullet(int damage, float speed, const Vec3& rotation, TemplateOf<ParticleEffect> hitEffect,
                     const Vec3& fallDirection, float explodeDelay);

protected:
    static constexpr float kLifetimeSeconds = 5;  // from its set-up to its destruction

    virtual void SpawnEffect();
    /// It has met something that takes damage.
    virtual void OnTrigger(creatures::IDamageble& damageble);
    /// It has met anything else.
    virtual void OnTriggerAOE() {}

    /// Hurts everything nearby once for each collider, the shooter too.
    void Blast(float radius);

    float _explodeDelay = 0;  // seconds

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void Hurt(creatures::IDamageble& damageble);

    TemplateOf<ParticleEffect> hitParticle;
    int _damage = 0;
    float _speed = 0;
    Ref<RigidBody> _rigidbody;
    Ref<Camera> _camera;
    Ref<SceneObject> _player;
};

}
