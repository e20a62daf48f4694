#pragma once

#include "Prelude.h"

namespace platform {
class Text;
}

namespace shell {

/// A countdown in whole seconds that unlocks something, and carries on across launches from its last saved value.
class ReverseTimer final : public Component {
public:
    static void Describe(Schema<ReverseTimer>& schema);

    /// The name under which the time left is saved.
    std::string TimerParentName;
    Event<> OnTimeOut;

    /// Counts down from the saved time, or else from `startTime`. Replaces a running countdown.
    void SetupTimer(float startTime);
    void HideTimer();
    void AddTime(float additiveTime);
    /// Shows no time left; the countdown itself runs on.
    void StopTimer();

private:
    Task CountDown();
    void ShowTime(float seconds);
    void Save() const;
    std::string SavedTimeKey() const { return "SavedTime" + TimerParentName; }

    Ref<Text> timerText;

    float _timerDuration = 0;  // seconds left
    Task _countdown;
};

}
