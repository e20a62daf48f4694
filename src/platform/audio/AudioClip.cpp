/*
 * Loading takes only the length and rate from a sound and keeps its path; `ReadSamples` opens the
 * file again when the samples are wanted.
 */
#include "platform/audio/AudioClip.h"

#include <sndfile.hh>
#include <stdexcept>

#include "platform/core/Log.h"

namespace platform {

void AudioClip::LoadFile(const std::filesystem::path& file, Content& /*content*/) {
    const SndfileHandle sound(file.c_str());
    if (sound.error() != SF_ERR_NO_ERROR) throw std::runtime_error(sound.strError());
    if (sound.channels() != 1 || sound.frames() == 0) throw std::runtime_error("expected a sound of one channel");
    _file = file;
    _sampleCount = sound.frames();
    _sampleRate = sound.samplerate();
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    // Filled with zeros first, so a read that falls short leaves silence in the rest.
    std::vector<std::int16_t> samples(_sampleCount);
    SndfileHandle sound(_file.c_str());
    if (sound.read(samples.data(), _sampleCount) != _sampleCount) LogWarning("Cannot read the sound {}", Path());
    return samples;
}

}
