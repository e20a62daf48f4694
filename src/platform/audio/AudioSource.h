#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace platform {

/// How a positional sound fades between its two distances. Both end in silence.
enum class Rolloff {
    Natural,  // halves each time the distance doubles
    Linear,
};
inline EnumNames NamesOf(Rolloff) { return {"Natural", "Linear"}; }

/// Plays its own clip, and any number of one-shots over it. There is no Doppler effect.
/// A source that is not playing costs nothing.
class AudioSource final : public BuiltInComponent {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// Starts `Clip` from its beginning, if the source is running. Switching the source off stops it.
    void Play();
    /// Plays `clip` once, at the present pitch; nothing for null. A one-shot rings out even if its source is switched
    /// off or destroyed, so that a button which closes its own panel still clicks.
    void PlayOneShot(const AudioClip* clip);
    /// Ends its own clip and its one-shots.
    void Stop();

    /// Whether its own clip is under way, heard or not.
    bool IsPlaying() const { return _playbackId != 0; }
    /// Seconds into its own clip.
    double Time() const { return _time; }

    const AudioClip* Clip = nullptr;
    float Volume = 1;
    /// Also the speed. At 0 or below, the clip stands still in silence.
    float Pitch = 1;
    bool Loop = false;
    /// Calls `Play` each time that the source is switched on.
    bool PlayOnEnable = false;
    /// For what is shown over the paused game.
    bool PlaysWhilePaused = false;

    /// Heard from where its object is; otherwise equally everywhere.
    bool Positional = false;
    platform::Rolloff Rolloff = Rolloff::Natural;
    float MinDistance = 5;
    float MaxDistance = 50;

private:
    friend class Audio;

    void OnEnable() override;
    void OnDisable() override;

    float GainAt(float distance) const;

    std::uint64_t _playbackId = 0;  // of its own clip; changing it ends that playback
    double _time = 0;
};

}
