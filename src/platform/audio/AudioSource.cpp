/*
 * Describes a source's settings to the schema and turns its calls into playbacks held by the
 * world's `Audio`. The source keeps only the id of its own clip's playback, where 0 means none.
 */
#include "platform/audio/AudioSource.h"

#include "platform/assets/Content.h"
#include "platform/audio/Audio.h"
#include "platform/scene/World.h"

namespace platform {

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::Clip);
    schema.Field("volume", &AudioSource::Volume).AtLeast(0).AtMost(1);
    schema.Field("pitch", &AudioSource::Pitch).Above(0);
    schema.Field("loop", &AudioSource::Loop);
    schema.Field("playOnEnable", &AudioSource::PlayOnEnable);
    schema.Field("playsWhilePaused", &AudioSource::PlaysWhilePaused);
    schema.Field("positional", &AudioSource::Positional);
    schema.Field("rolloff", &AudioSource::Rolloff);
    schema.Field("minDistance", &AudioSource::MinDistance).Above(0);
    schema.Field("maxDistance", &AudioSource::MaxDistance);
    schema.Check([](const AudioSource& source) {
        return source.MaxDistance > source.MinDistance ? "" : "maxDistance must be above minDistance";
    });
    schema.Action("Play", &AudioSource::Play);
    schema.Action("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    _time = 0;
    // Without a clip, or while the source is not running, the id becomes 0, which also ends an
    // earlier playback.
    _playbackId =
        Clip != nullptr && IsRunning() ? GetWorld().Get<Audio>().Start(*this, *Clip, Audio::Kind::OwnClip) : 0;
}

void AudioSource::PlayOneShot(const AudioClip* clip) {
    // The id is not kept, so neither `IsPlaying` nor a later `Play` is affected by a one-shot.
    if (clip != nullptr && Pitch > 0) GetWorld().Get<Audio>().Start(*this, *clip, Audio::Kind::OneShot);
}

void AudioSource::Stop() {
    _playbackId = 0;
    GetWorld().Get<Audio>().StopAllOf(*this);
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

// Unlike `Stop`, this leaves the one-shots to ring out.
void AudioSource::OnDisable() { _playbackId = 0; }

float AudioSource::GainAt(float distance) const {
    if (distance <= MinDistance) return 1;
    if (distance >= MaxDistance) return 0;
    const float far = (distance - MinDistance) / (MaxDistance - MinDistance);
    // With distances 5 and 50, a sound at 10 has `far` 0.11: 0.89 if linear, and 0.5 * 0.99 = 0.49
    // if natural.
    return Rolloff == Rolloff::Linear ? 1 - far : MinDistance / distance * (1 - far * far);
}

}
