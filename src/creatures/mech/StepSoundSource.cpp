/*
 * Plays a randomly picked step clip on each call, at the stored game volume.
 */
#include "creatures/mech/StepSoundSource.h"

#include "platform/audio/AudioSource.h"
#include "platform/device/Preferences.h"

namespace creatures {

void StepSoundSource::Describe(Schema<StepSoundSource>& schema) {
    schema.Field("stepClips", &StepSoundSource::stepClips).NotEmpty();
    schema.Needs<AudioSource>();
}

void StepSoundSource::PlayStepSound() { _audioSource->PlayOneShot(GetRandom().Pick(stepClips)); }

void StepSoundSource::OnCreate() {
    _audioSource = Require<AudioSource>();
    // Read once, at creation; a preference changed later does not reach this source from here.
    _audioSource->Volume = GetWorld().Get<Preferences>().GetFloat("GameVolume", 1);
}

}
