/*
 * Runs a countdown as a coroutine that wakes once a second, shows minutes and seconds, and saves
 * the time left now and then. At zero it raises OnTimeOut and hides the text. Listeners must
 * subscribe before SetupTimer, because a countdown with nothing left can end inside that call.
 */
#include "shell/levels/ReverseTimer.h"

#include "platform/device/Preferences.h"
#include "platform/ui/widgets/Text.h"

namespace shell {
namespace {

constexpr float kSecondsBetweenSaves = 10;

}

void ReverseTimer::Describe(Schema<ReverseTimer>& schema) {
    schema.Field("timerText", &ReverseTimer::timerText).Required();
    schema.Field("TimerParentName", &ReverseTimer::TimerParentName);
    schema.Action("HideTimer", &ReverseTimer::HideTimer);
    schema.Action("StopTimer", &ReverseTimer::StopTimer);
}

void ReverseTimer::SetupTimer(float startTime) {
    timerText->Object().SetActive(true);
    _timerDuration = GetWorld().Get<Preferences>().GetFloat(SavedTimeKey(), startTime);
    _countdown.Cancel();
    _countdown = CountDown();
}

void ReverseTimer::HideTimer() { timerText->Object().SetActive(false); }

void ReverseTimer::AddTime(float additiveTime) {
    _timerDuration += additiveTime;
    Save();
}

void ReverseTimer::StopTimer() { ShowTime(0); }

Task ReverseTimer::CountDown() {
    while (_timerDuration > 0) {
        ShowTime(_timerDuration);
        // A count from 25 saves at 20 and at 10, and reaching 0 ends the loop before another save.
        // The stored value then stays at 10, so the listener has to remember the unlocking itself.
        if (std::fmod(std::floor(_timerDuration), kSecondsBetweenSaves) == 0) Save();
        co_await Seconds(1);
        _timerDuration -= 1;
    }
    OnTimeOut.Raise();
    HideTimer();
}

void ReverseTimer::ShowTime(float seconds) {
    // Both parts are rounded down first, so 125 seconds reads 02:05.
    timerText->SetText(fmt::format("{:02.0f}:{:02.0f}", std::floor(seconds / 60), std::floor(std::fmod(seconds, 60))));
}

void ReverseTimer::Save() const { GetWorld().Get<Preferences>().SetFloat(SavedTimeKey(), _timerDuration); }

}
