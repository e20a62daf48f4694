#pragma once

#include "Prelude.h"

namespace platform {
class AudioClip;
class AudioSource;
}

namespace utilities {

/// Gives the button beside it a sound.
class OnUIClick final : public Component {
public:
    static void Describe(Schema<OnUIClick>& schema);

private:
    void OnCreate() override;

    const AudioClip* clip = nullptr;
    Ref<AudioSource> _source;
};

}
