/*
 * Listens to the gun's shoot event only while enabled and answers each one with a one-shot of the
 * clip, so disabling the component is enough to stop new shots from sounding.
 */
#include "vehicles/tank/TankAudio.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "vehicles/tank/TankTurretShoot.h"

namespace vehicles {

void TankAudio::Describe(Schema<TankAudio>& schema) {
    schema.Field("shootClip", &TankAudio::shootClip).Required();
    schema.Needs<AudioSource>();
    schema.Needs<TankTurretShoot>();
}

void TankAudio::OnCreate() {
    _source = Require<AudioSource>();
    _tankTurretShoot = Require<TankTurretShoot>();
}

void TankAudio::OnEnable() { _tankTurretShoot->OnShootEvent.Subscribe(*this, &TankAudio::OnShoot); }

void TankAudio::OnDisable() {
    // The gun may already be gone here, which leaves the reference empty and nothing to
    // unsubscribe from.
    if (_tankTurretShoot) _tankTurretShoot->OnShootEvent.UnsubscribeAll(*this);
}

void TankAudio::OnShoot() { _source->PlayOneShot(shootClip); }

}
