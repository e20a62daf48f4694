#pragma once

namespace platform {
class AudioClip;
class AudioSource;
}

namespace creatures {

// What the looping voices of solid and flat creatures do alike.

void StartVoice(platform::AudioSource& source, const platform::AudioClip* clip);
/// From the beginning, at the pitch that it has.
void RestartVoice(platform::AudioSource& source);
/// Runs a dead creature's voice down, like a toy's spring.
void WindDownVoice(platform::AudioSource& source, float seconds);

}
