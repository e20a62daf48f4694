#pragma once

#include "Prelude.h"

namespace platform {
class AudioSource;
}

namespace player {

/// Springs a portal open from nothing wherever it is put. One that starts shut is silent, and takes no travellers,
/// until then.
class PortalOpening final : public Component {
public:
    static void Describe(Schema<PortalOpening>& schema);

private:
    void OnCreate() override;
    void Open();
    void SetOpen(bool isOpen);

    Ref<Collider> trigger;
    Ref<AudioSource> hum;
    float delay = 0;     // seconds
    float duration = 0;  // seconds
    Ease ease = Ease::Linear;

    Tween _opening;
};

}
