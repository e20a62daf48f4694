/*
 * Counts down a barrel's health and, when it runs out, damages whatever can take damage within the
 * radius, leaves an effect in its place and destroys the barrel.
 */
#include "creatures/ExplosiveBarrel.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace creatures {

void ExplosiveBarrel::Describe(Schema<ExplosiveBarrel>& schema) {
    schema.Action("OnExplode", &ExplosiveBarrel::OnExplode);
}

void ExplosiveBarrel::SetUpBarrel(const model::HealthSettings& healthSettings,
                                  TemplateOf<ParticleEffect> explodeEffect) {
    explosionEffect = explodeEffect;
    _startHealth = _health = healthSettings.StartHealth;
}

void ExplosiveBarrel::TakeDamage(float taken, SceneObject* attacker, SceneObject* /*damagePosition*/) {
    _health -= taken;
    if (_health <= 0) OnExplode();
    OnDamageTaken.Raise(attacker);
}

void ExplosiveBarrel::OnExplode() {
    // Further hits on a barrel without health come here too.
    if (!_isExplode) Explode();
}

void ExplosiveBarrel::Explode() {
    _isExplode = true;  // first, since a neighbour's blast comes back to this barrel
    const Vec3 center = Object().Position();
    for (const Ref<Collider>& collider : GetWorld().Get<Physics>().OverlapSphere(center, damageRadius)) {
        // The blast names no attacker. A barrel in reach with a health of 100 takes 150 and
        // explodes within this very call, before the loop goes on.
        if (auto* victim = collider->GetComponent<IDamageble>()) victim->TakeDamage(damage, nullptr, nullptr);
    }
    GetWorld().Instantiate(*explosionEffect, center);
    Object().Destroy();
}

}
