#include "platform/audio/VoiceLimit.h"

#include <algorithm>
#include <span>

#include "platform/audio/AudioClip.h"

namespace platform {
namespace {

constexpr float kFaintestGain = 0.005F;
/// Slower than this, a sound is only a wandering level that thumps when it ends.
constexpr float kLowestPitch = 0.05F;

/// A sound that ends is taken to die away, so a fresh blow wins over the tail of an old one.
double Audibility(const Voice& voice) {
    return voice.loop ? voice.gain : voice.gain * (1 - voice.position / voice.clip->Duration());
}

}

bool IsAudible(const Voice& voice) { return voice.gain >= kFaintestGain && voice.pitch >= kLowestPitch; }

void KeepBestHeard(std::vector<Voice>& voices, std::size_t limit) {
    // Stable, so that equals do not take turns from frame to frame.
    std::ranges::stable_sort(voices, std::greater(), Audibility);
    std::size_t kept = 0;
    for (const Voice& voice : voices) {
        if (kept == limit) break;
        const auto copies = std::ranges::count(std::span(voices).first(kept), voice.clip, &Voice::clip);
        if (copies < kMaxVoicesOfOneClip) voices[kept++] = voice;
    }
    voices.resize(kept);
}

}
