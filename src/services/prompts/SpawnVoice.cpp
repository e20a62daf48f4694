/*
 * Picks a hint's clip by the device's language and plays it through one audio source. The language
 * is looked up once, on creation, and kept as an index into each clip list; without a match it
 * stays empty and the hints are silent. The spawn, vote and money hints go through SayOnce, which
 * remembers them in the preferences, while the no-internet hint is held back by a flag in memory.
 */
#include "services/prompts/SpawnVoice.h"

#include <algorithm>
#include <array>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "shell/loading/LoadingPanel.h"

namespace services {
namespace {

// The clips of each hint follow this order, so a Portuguese device has index 2 and plays the third
// clip.
constexpr std::array kSpokenLanguages{SystemLanguage::Russian, SystemLanguage::English, SystemLanguage::Portuguese,
                                      SystemLanguage::Spanish};
constexpr float kFirstSpawnDelay = 1;  // seconds
constexpr float kNoInternetRestSeconds = 10;

}

void SpawnVoice::Describe(Schema<SpawnVoice>& schema) {
    schema.Field("_spawnVoices", &SpawnVoice::_spawnVoices);
    schema.Field("_voteVoices", &SpawnVoice::_voteVoices);
    schema.Field("_noMoneyVoices", &SpawnVoice::_noMoneyVoices);
    schema.Field("_noInternetVoices", &SpawnVoice::_noInternetVoices);
    schema.Needs<AudioSource>();
    schema.Check([](const SpawnVoice& voice) {
        const std::array hints{&voice._spawnVoices, &voice._voteVoices, &voice._noMoneyVoices,
                               &voice._noInternetVoices};
        const auto isComplete = [](const Voices* voices) { return voices->size() == kSpokenLanguages.size(); };
        return std::ranges::all_of(hints, isComplete) ? "" : "each hint needs four clips: ru, en, pt, es";
    });
}

void SpawnVoice::OnCreate() {
    Instance = this;
    _source = Require<AudioSource>();
    const auto* spoken = std::ranges::find(kSpokenLanguages, GetWorld().Get<Device>().Language());
    if (spoken != kSpokenLanguages.end()) _whatLanguage = spoken - kSpokenLanguages.begin();
}

void SpawnVoice::OnEnable() { shell::LoadingPanel::LoadingEnd.Subscribe(*this, &SpawnVoice::FirstSpawnVoiceActivate); }

void SpawnVoice::OnDisable() { shell::LoadingPanel::LoadingEnd.UnsubscribeAll(*this); }

Routine SpawnVoice::SayFirstSpawnHint() {
    co_await Seconds(kFirstSpawnDelay);
    SayOnce(_spawnVoices, "SpawnVoiceWas");
}

void SpawnVoice::NoInternetVoices() {
    // A call during the rest is dropped, not queued.
    if (!_whatLanguage || _noInternetWas) return;
    Say(_noInternetVoices);
    RestNoInternetVoice();
}

Routine SpawnVoice::RestNoInternetVoice() {
    _noInternetWas = true;
    co_await Seconds(kNoInternetRestSeconds);
    _noInternetWas = false;
}

void SpawnVoice::SayOnce(const Voices& voices, std::string_view key) {
    auto& saved = GetWorld().Get<Preferences>();
    // A hint that cannot be spoken is not marked as heard, so it can still play at a later launch
    // in a listed language.
    if (!_whatLanguage || saved.HasKey(key)) return;
    Say(voices);
    saved.SetInt(key, 1);
}

void SpawnVoice::Say(const Voices& voices) {
    _source->Stop();
    // The index must be present here, or value() throws; both callers test it first.
    _source->PlayOneShot(voices[_whatLanguage.value()]);
}

}
