#pragma once

#include <vector>

#include "Prelude.h"
#include "creatures/IDamageble.h"
#include "model/settings/HealthSettings.h"

namespace model {
class CreatedObject;
}

namespace creatures {

class CreatedEntityObjectAttack;

/// The hit points of a spawned object, and its one death. `OnDamageTaken` is raised only for a survived hit that names
/// its attacker.
///
/// A creature's `OnDead` runs, in this order: its movement, its animator driver, its attack, its CreatedObject, and
/// then whoever came later. So a killer that looks for a new target no longer finds the victim in the registry.
class CreatedObjectHealth final : public Component, public IDamageble {
public:
    static void Describe(Schema<CreatedObjectHealth>& schema);

    /// Follows `OnDead` at every death of a spawned object, props and vehicles too.
    static inline Event<model::CreatedObject*> OnEntityDied;

    void SetUpHealth(const model::HealthSettings& settings);
    void AddParticles(const std::vector<TemplateOf<ParticleEffect>>& particles);

    void TakeDamage(float damage, SceneObject* attacker, SceneObject* damagePosition) override;
    /// Whether it has no health left.
    bool IsDead() const override { return _health <= 0; }
    /// Whether it has died. New health does not undo that, and a death need not come from damage.
    bool IsDeadFlag() const { return _isDead; }
    void Death();
    void TriggerDeath() { Death(); }

    /// The present maximum.
    float StartHealth() const { return _startHealth; }
    float CurrentHealth() const { return _health; }

    // Each of these also refills the health.
    void HealthIncreaseWithLevel() { UpdateHealthValues(_startHealth * (1 + _upgradeMultiplier)); }
    void HealthDecreaseWithLevel() { UpdateHealthValues(_startHealth / (1 + _upgradeMultiplier)); }
    void ResetHealthValue() { UpdateHealthValues(_defaultHealth); }
    void UpdateHealthValues(float value) { _startHealth = _health = value; }
    float GetValue() const { return _startHealth; }

    /// Known from its first frame on; empty for what is not a creature.
    Ref<CreatedEntityObjectAttack> Attack;
    /// Relays each kill that the attack reports.
    Event<> OnEntityKilledTargetEvent;

private:
    void OnStart() override;

    void OnEntityKilledTarget() { OnEntityKilledTargetEvent.Raise(); }
    void PlayHitEffect(const SceneObject* damagePosition);

    float _defaultHealth = 0;
    float _startHealth = 0;
    float _health = 0;
    float _upgradeMultiplier = 0;
    std::vector<Ref<ParticleEffect>> _hitParticles;
    Ref<Collider> _collider;
    bool _isDead = false;
};

}
