#pragma once

#include "Prelude.h"

namespace platform {
class AudioSource;
}

namespace services {

/// Offers a mini-game to a player who has been on one map for eight minutes, and again every three.
class SpecialOfferButtons final : public Component {
public:
    static void Describe(Schema<SpecialOfferButtons>& schema);

    void EventOpened();
    void EventStarted();

private:
    static constexpr float kFirstOfferSeconds = 480;
    static constexpr float kMaxTimer = 180;  // seconds between offers

    void OnFrame() override;

    Ref<SceneObject> _specialOfferMiniGameButton;
    Ref<AudioSource> _specialOfferSound;

    float _timer = kFirstOfferSeconds;
};

}
