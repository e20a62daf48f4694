/*
 * Keeps OpenAL in step with the list of voices handed over each time. `Play` matches voices to
 * channels by id: it releases the channels whose voice is gone, updates those that go on and
 * acquires sources for the new ones. Sources are made once and go round between the channels and
 * the spare queue, while buffers are made at a clip's first use and kept until the mixer ends.
 * Each opening path goes through `Open`, which gives null when there is no device or context.
 */
#include "platform/audio/Mixer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/AudioClip.h"

namespace platform {
namespace {

/// Enough for every voice to be replaced at once while the old ones fade.
constexpr int kSourceCount = 2 * Mixer::kMaxVoices;
/// Nearer than this a sound spreads to both ears, so that it does not flip sides as the listener brushes past.
constexpr float kSourceRadius = 1;
/// The device runs a little behind the game: a sound dropped this near its end is left to finish.
constexpr double kRingOutSeconds = 0.1;

/// Discards the standard error stream while it lives. Sound drivers complain there at length when they find no device.
class SilencedErrors {
public:
    SilencedErrors() : _saved(dup(STDERR_FILENO)) {
        // Flushed before the switch, so that what was written earlier still reaches the real
        // stream.
        std::fflush(stderr);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        // The standard error descriptor is a duplicate by now and stays open without this one.
        close(nowhere);
    }
    SilencedErrors(const SilencedErrors&) = delete;
    SilencedErrors& operator=(const SilencedErrors&) = delete;
    ~SilencedErrors() {
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    int _saved;
};

void Apply(const Voice& voice, ALuint source) {
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
    // With the distance model off, the offset pans the sound and does not weaken it; `gain`
    // already holds any fading.
    alSource3f(source, AL_POSITION, voice.offset.x, voice.offset.y, -voice.offset.z);  // OpenAL is right-handed
}

}

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
    // Lives until `Open` has returned, so it covers both the device and the context.
    const SilencedErrors silenced;
    return Open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
    const SilencedErrors silenced;
    // This format has to match `StereoSample`, two floats for each frame, because `Render` has
    // OpenAL write straight into such an array.
    auto mixer =
        Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                  ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
    if (!mixer) throw std::runtime_error("OpenAL offers no loopback device");
    return mixer;
}

std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, std::vector<int> attributes) {
    if (!device) return nullptr;
    // The closing 0 ends the list for OpenAL, so any other attributes must come before it.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        // No mixer exists yet to own the device, so it is closed here.
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(device, context));
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : _device(device), _context(context), _spareSources(kSourceCount) {
    alcMakeContextCurrent(_context);
    alDistanceModel(AL_NONE);
    for (ALuint& source : _spareSources) {
        alGenSources(1, &source);
        alSourcef(source, AL_SOURCE_RADIUS, kSourceRadius);
    }
}

Mixer::~Mixer() {
    alcMakeContextCurrent(_context);
    // Sources go before buffers, since OpenAL refuses to delete a buffer that is still attached to
    // a source.
    for (const Channel& channel : _channels) alDeleteSources(1, &channel.source);
    for (const ALuint source : _spareSources) alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void Mixer::Play(std::span<const Voice> voices) {
    alcMakeContextCurrent(_context);
    // Releasing comes before acquiring. When 32 voices replace 32 others, the queue holds 32
    // rested sources with the 32 just released behind them, so the new voices take none that is
    // still fading. This relies on `voices` holding no more than `kMaxVoices`.
    std::erase_if(_channels, [&](const Channel& channel) {
        const bool dropped = std::ranges::find(voices, channel.voice.id, &Voice::id) == voices.end();
        if (dropped) Release(channel);
        return dropped;
    });

    std::vector<ALuint> starting;
    for (const Voice& voice : voices) {
        const auto known = std::ranges::find(_channels, voice.id, [](const Channel& each) { return each.voice.id; });
        const bool isNew = known == _channels.end();
        // The reference holds only until the next `Acquire`, which may move the channels as the
        // vector grows.
        Channel& channel = isNew ? Acquire(voice) : *known;
        // Kept because `Release` judges by the last known position and clip. The position of a
        // voice already playing is not sent on: its source keeps its own time.
        channel.voice = voice;
        Apply(voice, channel.source);
        if (isNew) starting.push_back(channel.source);
    }
    // One call for them all is what makes them begin on the same sample.
    if (!starting.empty()) alSourcePlayv(static_cast<ALsizei>(starting.size()), starting.data());
}

void Mixer::SetPaused(bool paused) {
    if (paused) {
        alcDevicePauseSOFT(_device);
    } else {
        alcDeviceResumeSOFT(_device);
    }
}

void Mixer::Render(std::span<StereoSample> samples) {
    // The count is in frames, not floats, which is what OpenAL expects here.
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

Mixer::Channel& Mixer::Acquire(const Voice& voice) {
    const ALuint buffer = BufferOf(*voice.clip);
    const ALuint source = _spareSources.front();
    _spareSources.pop_front();
    // A released source may still be running out in silence, and OpenAL does not let a playing
    // source change its buffer.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(voice.position));
    return _channels.emplace_back(Channel{source, voice});
}

void Mixer::Release(const Channel& channel) {
    // Stopping a source clicks; a change of gain is ramped. Muted and no longer looping, it runs out by itself.
    const Voice& voice = channel.voice;
    // A 2 second clip dropped at 1.95 has 0.05 left and keeps its gain to the end; dropped at 1.5
    // it is muted. A loop has no end to wait for, so it is muted wherever it is.
    if (voice.loop || voice.clip->Duration() - voice.position > kRingOutSeconds) alSourcef(channel.source, AL_GAIN, 0);
    alSourcei(channel.source, AL_LOOPING, AL_FALSE);
    _spareSources.push_back(channel.source);
}

unsigned Mixer::BufferOf(const AudioClip& clip) {
    // Found by the clip's address, so a clip is read from disk once for each mixer.
    if (const auto known = _buffers.find(&clip); known != _buffers.end()) return known->second;

    const std::vector<std::int16_t> samples = clip.ReadSamples();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 clip.SampleRate());
    return _buffers[&clip] = buffer;
}

}
