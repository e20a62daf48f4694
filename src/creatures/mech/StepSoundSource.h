#pragma once

#include <vector>

#include "Prelude.h"

namespace platform {
class AudioClip;
class AudioSource;
}

namespace creatures {

/// The sound of one foot of a Vornel.
class StepSoundSource final : public Component {
public:
    static void Describe(Schema<StepSoundSource>& schema);

    void PlayStepSound();

private:
    void OnCreate() override;

    std::vector<const AudioClip*> stepClips;

    Ref<AudioSource> _audioSource;
};

}
