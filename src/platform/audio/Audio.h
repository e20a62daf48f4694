#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/audio/StereoSample.h"
#include "platform/audio/Voice.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace platform {

class AudioListener;
class AudioSource;
class Mixer;

enum class AudioOutput {
    Speakers,  // or the loopback, on a machine that has none
    Loopback,
};

/// Keeps time for every sound under way, and gives the mixer the few that are best heard. The others run on in silence,
/// so that a loop is in step when it comes into earshot.
class Audio {
public:
    using Sink = std::function<void(std::span<const StereoSample>)>;

    explicit Audio(AudioOutput output);
    ~Audio();

    /// Once a frame, after everything has moved. `seconds` is the frame's unscaled length.
    void Update(float seconds);
    /// Stops the speakers, which would play on while no frames are run.
    void SetInBackground(bool inBackground);

    /// From now on the mix goes to `sink` through the loopback, a frame's worth at a time, and not to the speakers.
    /// A loopback that nobody listens to mixes nothing.
    void Listen(Sink sink);
    /// How often the clip of this path is under way, heard or not.
    int CountPlaying(std::string_view clipPath) const;

    float ListenerVolume = 1;
    /// Holds every sound but those of sources that play while paused.
    bool Paused = false;

private:
    friend class AudioListener;
    friend class AudioSource;

    enum class Kind { OwnClip, OneShot };

    struct Playback {
        Voice voice;
        Ref<AudioSource> source;
        Kind kind;
        bool playsWhilePaused;
        bool isMoving = false;  // since the last update

        bool IsOver() const;
        void Advance(double seconds);
        /// Works out its gain and direction. A one-shot whose source is gone keeps the last ones.
        void Locate(const Transform& ears);
    };

    std::uint64_t Start(AudioSource& source, const AudioClip& clip, Kind kind);
    void StopAllOf(const AudioSource& source);
    bool HasSpeakers() const { return _mixer && !_sink; }
    /// Lets the output run, and returns for how many seconds it has since the last update.
    double RunOutput(float frameSeconds);

    std::unique_ptr<Mixer> _mixer;
    Sink _sink;
    std::vector<StereoSample> _mix;
    std::chrono::steady_clock::time_point _lastUpdate = std::chrono::steady_clock::now();

    std::vector<Ref<AudioListener>> _listeners;  // in the order in which they were switched on
    Transform _ears;                             // stay where they were while there is no listener
    std::vector<Playback> _playbacks;
    std::vector<Voice> _voices;
    std::uint64_t _lastId = 0;
};

}
