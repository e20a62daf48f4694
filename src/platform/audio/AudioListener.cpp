/*
 * Enabling appends the listener to a list in the world's `Audio`; disabling takes it out.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/Audio.h"
#include "platform/scene/World.h"

namespace platform {

void AudioListener::OnEnable() { GetWorld().Get<Audio>()._listeners.emplace_back(this); }

void AudioListener::OnDisable() { std::erase(GetWorld().Get<Audio>()._listeners, this); }

}
