#pragma once

#include "Prelude.h"
#include "creatures/IDamageble.h"

namespace platform {
class AudioSource;
}

namespace player {

/// The player's health: whatever hurts a creature hurts the player the same way.
class PlayerHealth final : public Component, public creatures::IDamageble {
public:
    static void Describe(Schema<PlayerHealth>& schema);

    static inline Event<> OnPlayerDeath;
    /// Carries the health and its maximum. Healing is reported before it is capped.
    static inline Event<float, float> OnHealthChange;

    static inline Ref<PlayerHealth> Instance;
    /// True from the player's death until the respawn.
    // Kept by each player: a death left over from the last scene would count a respawn that never was, or leave the
    // next player unable to die.
    static bool IsDeadFlag() { return Instance && Instance->_isDead; }

    Ref<AudioSource> HealthAddSound;

    float Health() const { return _health; }
    void AddHealth(float bonusAmount);
    void TakeDamage(float damage, SceneObject* attacker, SceneObject* damagePosition) override;
    bool IsDead() const override { return _health <= 0; }

private:
    void OnCreate() override;
    void Death();
    void OnPlayerRespawn();

    float starthealth = 0;

    float _health = 0;
    bool _isDead = false;
};

}
