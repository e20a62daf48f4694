#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"

namespace platform {

class Content;

/// A mono sound, made by the build from a recipe in content/sounds. Its samples stay on disk until it is first heard.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view kExtension = ".wav";
    void LoadFile(const std::filesystem::path& file, Content& content);

    /// In seconds, at pitch 1.
    double Duration() const { return static_cast<double>(_sampleCount) / _sampleRate; }
    int SampleRate() const { return _sampleRate; }
    /// Silence, with a warning, if the file has gone since it was loaded.
    std::vector<std::int16_t> ReadSamples() const;

private:
    std::filesystem::path _file;
    std::int64_t _sampleCount = 0;
    int _sampleRate = 1;
};

}
