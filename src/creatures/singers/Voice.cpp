/*
 * Starts, restarts and slows a looping voice through its audio source.
 */
#include "creatures/singers/Voice.h"

#include "platform/audio/AudioSource.h"

namespace creatures {
namespace {

// A voice at pitch 1 runs down in four seconds.
constexpr float kPitchLostEachSecond = 0.25F;

}

void StartVoice(platform::AudioSource& source, const platform::AudioClip* clip) {
    source.Clip = clip;
    source.Loop = true;
    source.PlayOnEnable = true;
    RestartVoice(source);
}

void RestartVoice(platform::AudioSource& source) {
    // Switching the source on again replays the clip because StartVoice has set PlayOnEnable.
    source.SetEnabled(false);
    source.SetEnabled(true);
}

void WindDownVoice(platform::AudioSource& source, float seconds) {
    if (source.Pitch > 0) source.Pitch -= kPitchLostEachSecond * seconds;
}

}
