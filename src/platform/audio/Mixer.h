#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/audio/StereoSample.h"
#include "platform/audio/Voice.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace platform {

/// Mixes a few voices into stereo with OpenAL, through a limiter. It knows nothing of the scene.
class Mixer {
public:
    static constexpr std::size_t kMaxVoices = 32;

    /// Null when the machine has no sound device.
    static std::unique_ptr<Mixer> OpenSpeakers();
    /// A mixer that runs only when asked to `Render`.
    static std::unique_ptr<Mixer> OpenLoopback();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Makes these the only voices heard. Those that are new all begin on the same sample.
    void Play(std::span<const Voice> voices);
    /// For speakers only.
    void SetPaused(bool paused);
    /// For a loopback only.
    void Render(std::span<StereoSample> samples);

private:
    struct Channel {
        unsigned source = 0;
        Voice voice;
    };

    Mixer(ALCdevice_struct* device, ALCcontext_struct* context);
    static std::unique_ptr<Mixer> Open(ALCdevice_struct* device, std::vector<int> attributes);

    Channel& Acquire(const Voice& voice);
    void Release(const Channel& channel);
    unsigned BufferOf(const AudioClip& clip);

    ALCdevice_struct* _device;
    ALCcontext_struct* _context;
    std::vector<Channel> _channels;
    std::deque<unsigned> _spareSources;  ///< Longest unused first, so that a released one has time to fade.
    std::unordered_map<const AudioClip*, unsigned> _buffers;
};

}
