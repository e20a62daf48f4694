#pragma once

#include "Prelude.h"
#include "creatures/IDamageble.h"
#include "model/settings/HealthSettings.h"

namespace creatures {

/// Blows up, once, when its health runs out, and so sets off the barrels near it in the same moment.
/// Every hit raises `OnDamageTaken`; `OnDead` is never raised.
class ExplosiveBarrel final : public Component, public IDamageble {
public:
    static void Describe(Schema<ExplosiveBarrel>& schema);

    void SetUpBarrel(const model::HealthSettings& healthSettings, TemplateOf<ParticleEffect> explodeEffect);

    void TakeDamage(float taken, SceneObject* attacker, SceneObject* damagePosition) override;
    bool IsDead() const override { return _isExplode; }
    /// Explodes now, unless it has already.
    void OnExplode();

private:
    void Explode();

    TemplateOf<ParticleEffect> explosionEffect;
    float _startHealth = 0;
    float _health = 0;
    float damageRadius = 5;
    float damage = 150;  // to each thing in the blast
    bool _isExplode = false;
};

}
