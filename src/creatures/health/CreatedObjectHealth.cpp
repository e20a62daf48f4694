/*
 * Counts down a spawned object's health and turns the first fatal blow, or a direct call, into a
 * single death that disables its collider, lets its voice wind down and raises the death events.
 * Set-up fills the health and finds the collider that death later disables. A hit plays one
 * effect, picked at random from those added.
 */
#include "creatures/health/CreatedObjectHealth.h"

#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/singers/Entity2dBehaviour.h"
#include "model/CreatedObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"

namespace creatures {

void CreatedObjectHealth::Describe(Schema<CreatedObjectHealth>& schema) {
    schema.Action("TriggerDeath", &CreatedObjectHealth::TriggerDeath);
}

void CreatedObjectHealth::SetUpHealth(const model::HealthSettings& settings) {
    _defaultHealth = _startHealth = _health = settings.StartHealth;
    _upgradeMultiplier = settings.UpgradeMultiplier;
    _collider = GetComponent<Collider>();
}

void CreatedObjectHealth::AddParticles(const std::vector<TemplateOf<ParticleEffect>>& particles) {
    for (const TemplateOf<ParticleEffect>& particle : particles) {
        _hitParticles.emplace_back(GetWorld().Instantiate(particle, &Object()));
    }
}

void CreatedObjectHealth::TakeDamage(float damage, SceneObject* attacker, SceneObject* damagePosition) {
    _health -= damage;
    PlayHitEffect(damagePosition);
    // Exactly zero is fatal: at 10 health a hit of 10 kills, while a hit of 9 leaves 1 and reports
    // the attacker.
    if (_health <= 0) {
        Death();
    } else if (attacker != nullptr) {
        OnDamageTaken.Raise(attacker);
    }
}

void CreatedObjectHealth::Death() {
    if (_isDead) return;
    // Set before the events, so a listener that calls back into Death, or a later hit on the body,
    // raises nothing twice.
    _isDead = true;
    if (_collider) _collider->SetEnabled(false);
    if (auto* singer = GetComponent<Entity2dBehaviour>()) singer->AudioOff();
    OnDead.Raise();
    OnEntityDied.Raise(GetComponent<model::CreatedObject>());
}

void CreatedObjectHealth::OnStart() {
    Attack = GetComponent<CreatedEntityObjectAttack>();
    if (Attack) Attack->OnEntityKilledTargetEvent.Subscribe(*this, &CreatedObjectHealth::OnEntityKilledTarget);
}

void CreatedObjectHealth::PlayHitEffect(const SceneObject* damagePosition) {
    if (_hitParticles.empty()) return;
    const Ref<ParticleEffect>& effect = GetRandom().Pick(_hitParticles);
    if (!effect) return;
    if (damagePosition != nullptr) effect->Object().SetPosition(damagePosition->Position());
    effect->Play();
}

}
