/*
 * A trigger contact heals only if the collider that entered has a PlayerHealth beside it;
 * otherwise the pickup stays as it was.
 */
#include "modes/gunrun/HealthRestore.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"
#include "player/health/PlayerHealth.h"

namespace modes {

void HealthRestore::Describe(Schema<HealthRestore>& schema) {
    schema.Field("healthBonus", &HealthRestore::healthBonus).AtLeast(0);
    schema.Field("pickUpEffect", &HealthRestore::pickUpEffect).Required();
    schema.Needs<Collider>();
}

void HealthRestore::OnTriggerEnter(Collider& other) {
    auto* health = other.GetComponent<player::PlayerHealth>();
    if (health == nullptr) return;

    health->AddHealth(healthBonus);
    // The source belongs to the player's health, so switching this object off below does not touch
    // it.
    if (const Ref<AudioSource>& sound = health->HealthAddSound) sound->PlayOneShot(sound->Clip);
    GetWorld().Instantiate(*pickUpEffect, Object().Position());
    Object().SetActive(false);
}

}
