/*
 * Registers the clip, listener and source types with the registry in a single call.
 */
#include "platform/audio/Types.h"

#include "platform/assets/TypeRegistry.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace platform {

void AddAudioTypes(TypeRegistry& types) { types.Add<AudioClip, AudioListener, AudioSource>(); }

}
