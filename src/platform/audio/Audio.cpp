/*
 * Tracks the position of every sound in _playbacks, whether or not it can be heard. Each update
 * first learns from the output how much time has passed, then advances and prunes the playbacks,
 * and last locates them around the listener and passes a limited set of voices to the mixer. A
 * source and its own clip's playback are tied by an id: when the two differ, that playback is
 * over.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/VoiceLimit.h"
#include "platform/core/Log.h"

namespace platform {

Audio::Audio(AudioOutput output) {
    if (output != AudioOutput::Speakers) return;
    _mixer = Mixer::OpenSpeakers();
    if (!_mixer) LogInfo("There is no sound device: playing silently");
}

// Defined here because the header only declares Mixer, and unique_ptr needs the whole type to
// delete it.
Audio::~Audio() = default;

void Audio::Update(float seconds) {
    const double elapsed = RunOutput(seconds);
    if (!_listeners.empty()) _ears = _listeners.back()->Object().WorldTransform();

    // This still uses isMoving from the last update, so a sound started since then does not skip
    // ahead by time that passed before it began.
    for (Playback& playback : _playbacks) playback.Advance(elapsed);
    std::erase_if(_playbacks, [](const Playback& playback) { return playback.IsOver(); });

    _voices.clear();
    for (Playback& playback : _playbacks) {
        playback.isMoving = !Paused || playback.playsWhilePaused;
        if (!_mixer || !playback.isMoving) continue;
        playback.Locate(_ears);
        // The volume is applied to the copy; on the playback itself it would pile up for a
        // one-shot whose source is gone, as its gain is no longer reset.
        if (IsAudible(playback.voice)) _voices.emplace_back(playback.voice).gain *= ListenerVolume;
    }
    if (!_mixer) return;
    KeepBestHeard(_voices, Mixer::kMaxVoices);
    _mixer->Play(_voices);
}

void Audio::SetInBackground(bool inBackground) {
    // Otherwise the time spent in the background would count as played at the next update.
    _lastUpdate = std::chrono::steady_clock::now();
    if (HasSpeakers()) _mixer->SetPaused(inBackground);
}

void Audio::Listen(Sink sink) {
    _mixer = Mixer::OpenLoopback();
    _sink = std::move(sink);
}

int Audio::CountPlaying(std::string_view clipPath) const {
    return static_cast<int>(std::ranges::count_if(_playbacks, [&](const Playback& playback) {
        // An ended sound stays in the list until the next update.
        return !playback.IsOver() && playback.voice.clip->Path() == clipPath;
    }));
}

std::uint64_t Audio::Start(AudioSource& source, const AudioClip& clip, Kind kind) {
    // Ids start at 1, which leaves 0 to mean that a source's own clip is not playing.
    Playback& playback =
        _playbacks.emplace_back(Playback{.voice = {.id = ++_lastId, .clip = &clip, .pitch = source.Pitch},
                                         .source = source,
                                         .kind = kind,
                                         .playsWhilePaused = source.PlaysWhilePaused});
    playback.Locate(_ears);  // its source may not live to the next update
    return _lastId;
}

void Audio::StopAllOf(const AudioSource& source) {
    // Takes one-shots too, not just the source's own clip.
    std::erase_if(_playbacks, [&](const Playback& playback) { return playback.source == &source; });
}

double Audio::RunOutput(float frameSeconds) {
    if (HasSpeakers()) {
        // Speakers keep real time, however slow the game's frames are.
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(now - std::exchange(_lastUpdate, now)).count();
    }
    // With nobody to hear it, only the time is kept.
    if (!_sink) return frameSeconds;
    _mix.resize(std::lround(frameSeconds * kLoopbackRate));
    _mixer->Render(_mix);
    _sink(_mix);
    // The length is rounded to whole samples, so the time returned is what was really rendered,
    // not the frame's length.
    return static_cast<double>(_mix.size()) / kLoopbackRate;
}

bool Audio::Playback::IsOver() const {
    if (kind == Kind::OneShot) return voice.position >= voice.clip->Duration();
    return !source || source->_playbackId != voice.id;
}

void Audio::Playback::Advance(double seconds) {
    if (IsOver()) return;
    // A negative pitch holds the sound still instead of running it backwards.
    if (isMoving) voice.position += seconds * std::max(voice.pitch, 0.0F);
    // A one-shot keeps the pitch it started with and never writes to its source.
    if (kind == Kind::OneShot) return;

    if (const double duration = voice.clip->Duration(); voice.position >= duration) {
        // A long step may pass the end more than once: 4.5 in a clip of 2 seconds goes on at 0.5.
        voice.position = std::fmod(voice.position, duration);
        // Clearing the id makes IsOver true, and Update then erases the playback.
        if (!voice.loop) source->_playbackId = 0;
    }
    source->_time = voice.position;
    voice.pitch = source->Pitch;
    voice.loop = source->Loop;
}

void Audio::Playback::Locate(const Transform& ears) {
    if (!source) return;
    voice.gain = source->Volume;
    voice.offset = Vec3(0);
    if (!source->Positional) return;
    const Vec3 offset = source->Object().Position() - ears.position;
    voice.gain *= source->GainAt(glm::length(offset));
    // The conjugate undoes the listener's rotation: for one turned half round about the y axis, an
    // offset of (3, 0, 0) becomes (-3, 0, 0).
    if (voice.gain > 0) voice.offset = glm::conjugate(ears.rotation) * offset;
}

}
