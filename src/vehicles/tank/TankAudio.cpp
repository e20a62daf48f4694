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

void TankAudio::OnEnable() { Require<TankTurretShoot>().OnShootEvent.Subscribe(*this, &TankAudio::OnShoot); }

void TankAudio::OnDisable() { Require<TankTurretShoot>().OnShootEvent.UnsubscribeAll(*this); }

void TankAudio::OnShoot() { Require<AudioSource>().PlayOneShot(shootClip); }

}
