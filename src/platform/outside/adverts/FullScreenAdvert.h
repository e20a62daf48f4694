#pragma once

#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace platform {

class Slider;
class Text;

/// One showing of an interstitial or a rewarded house advert. It runs in real time, over the paused game.
class FullScreenAdvert final : public BuiltInComponent {
public:
    static void Describe(Schema<FullScreenAdvert>& schema);

    /// Tells whether it had been watched to its end.
    Event<bool> OnClosed;

private:
    void OnEnable() override { Play(); }

    Routine Play();
    void Close();

    float seconds = 5;
    float settleSeconds = 0;  // for a finger that was busy with the game to notice the advert
    Event<> onSettled;
    Event<> onWatched;
    Ref<Slider> progress;
    Ref<Text> secondsLeft;

    bool _isWatched = false;
};

}
