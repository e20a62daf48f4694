#include "player/health/PlayerHealth.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "player/health/PlayerHealth_UI.h"

namespace player {
namespace {

constexpr float kLeastHealthAfterRespawn = 1;

}

void PlayerHealth::Describe(Schema<PlayerHealth>& schema) {
    schema.Field("starthealth", &PlayerHealth::starthealth).Required().Above(0);
    schema.Field("HealthAddSound", &PlayerHealth::HealthAddSound);
}

void PlayerHealth::OnCreate() {
    AddHealth(starthealth);
    Instance = this;
    PlayerHealth_UI::OnPlayerRespawn.Subscribe(*this, &PlayerHealth::OnPlayerRespawn);
}

void PlayerHealth::AddHealth(float bonusAmount) {
    _health += bonusAmount;
    OnHealthChange.Raise(_health, starthealth);
    _health = std::min(_health, starthealth);
}

void PlayerHealth::TakeDamage(float damage, SceneObject* attacker, SceneObject* /*damagePosition*/) {
    _health -= damage;
    OnDamageTaken.Raise(attacker);
    OnHealthChange.Raise(_health, starthealth);
    if (IsDead()) Death();
}

void PlayerHealth::Death() {
    if (_isDead) return;
    _health = 0;
    _isDead = true;
    GetWorld().Get<Audio>().ListenerVolume = 1;
    OnPlayerDeath.Raise();
    OnDead.Raise();
}

void PlayerHealth::OnPlayerRespawn() {
    // Blows that land on the dead player lower the health that it comes back with, but a body beaten that hard must
    // not come back dead: it comes back with the least health instead.
    _health = std::max(_health, kLeastHealthAfterRespawn - starthealth);
    AddHealth(starthealth);
    _isDead = false;
}

}
