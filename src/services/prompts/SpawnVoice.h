#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Prelude.h"

namespace platform {
class AudioClip;
class AudioSource;
}

namespace services {

/// Speaks short hints in the system's language, if that is Russian, English, Portuguese or Spanish.
class SpawnVoice final : public Component {
public:
    static void Describe(Schema<SpawnVoice>& schema);

    static inline Ref<SpawnVoice> Instance;

    // Each of these three is heard once ever.
    void FirstSpawnVoiceActivate() { SayFirstSpawnHint(); }
    void VoteVoice() { SayOnce(_voteVoices, "VoteVoiceWas"); }
    void NoMoneyVoice() { SayOnce(_noMoneyVoices, "NoMoneyVoiceWas"); }
    /// At most once in ten seconds.
    void NoInternetVoices();

private:
    /// One clip for each language, in the order above.
    using Voices = std::vector<const AudioClip*>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine SayFirstSpawnHint();
    Routine RestNoInternetVoice();
    void SayOnce(const Voices& voices, std::string_view key);
    void Say(const Voices& voices);

    Voices _spawnVoices;
    Voices _voteVoices;
    Voices _noMoneyVoices;
    Voices _noInternetVoices;

    Ref<AudioSource> _source;
    std::optional<size_t> _whatLanguage;
    bool _noInternetWas = false;
};

}
