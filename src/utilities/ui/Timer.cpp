/*
 * Runs a clock down from a set duration to zero, or up from zero to that duration, and raises
 * onTimerEnd when it gets there. While the clock runs, each frame moves timeRemaining by one step,
 * then writes it to the text and the gauges. A countdown also stores the time left in Preferences
 * at each step, and StartTimer reads it back from there.
 */
#include "utilities/ui/Timer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/device/Preferences.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"

namespace utilities {
namespace {

constexpr float kHour = 3600;
constexpr float kMinute = 60;
// A countdown with this little left ends instead of taking another step.
constexpr double kAsGoodAsOver = 0.02;  // seconds

float TotalOf(const Timer::TimeParts& time) { return time.hours * kHour + time.minutes * kMinute + time.seconds; }

}

void Timer::Describe(Schema<Timer>& schema) {
    schema.Field("onTimerEnd", &Timer::onTimerEnd);
    schema.Field("hours", &Timer::hours).AtLeast(0);
    schema.Field("minutes", &Timer::minutes).AtLeast(0);
    schema.Field("seconds", &Timer::seconds).AtLeast(0);
    schema.Field("startAtRuntime", &Timer::startAtRuntime);
    schema.Field("hoursDisplay", &Timer::hoursDisplay);
    schema.Field("minutesDisplay", &Timer::minutesDisplay);
    schema.Field("secondsDisplay", &Timer::secondsDisplay);
    schema.Field("_whatTimer", &Timer::_whatTimer);
    schema.Field("countMethod", &Timer::countMethod);
    schema.Field("standardText", &Timer::standardText);
    schema.Field("standardSlider", &Timer::standardSlider);
    schema.Field("dialSlider", &Timer::dialSlider);
    schema.Action("StartTimer", &Timer::StartTimer);
    schema.Action("StopTimer", &Timer::StopTimer);
    schema.Action("ResetTimer", &Timer::ResetTimer);
    schema.AfterLoading([](Timer& timer) { timer.timeRemaining = timer.ReturnTotalSeconds(); });
}

void Timer::OnCreate() {
    if (!standardText) standardText = GetComponent<Text>();
    if (!standardSlider) standardSlider = GetComponent<Slider>();
    if (!dialSlider) dialSlider = GetComponent<Image>();
    ResetGauges();
}

void Timer::OnStart() {
    if (startAtRuntime) {
        StartTimer();
    } else {
        // Not started, but the text should still show where the clock will begin.
        ShowTime(StartValue());
    }
}

void Timer::OnFrame() {
    if (!timerRunning) return;
    if (IsCountdown()) {
        CountDown();
    } else {
        CountUp();
    }
    ShowTime(timeRemaining);
    MoveGauges();
}

// The end comes one frame after the last step. With 0.03 seconds left, a frame of 0.016 saves
// 0.014; the next frame finds that below the threshold, sets zero, stops and raises the event. The
// saved 0.014 stays behind, so a later StartTimer ends in its first frame.
void Timer::CountDown() {
    if (timeRemaining > kAsGoodAsOver) {
        timeRemaining -= DeltaTime();
        GetWorld().Get<Preferences>().SetFloat(_whatTimer, static_cast<float>(timeRemaining));
        return;
    }
    timeRemaining = 0;
    timerRunning = false;
    // Raised last, when the clock has already stopped, so a listener may start it again at once.
    onTimerEnd.Raise();
}

void Timer::CountUp() {
    if (timeRemaining < ReturnTotalSeconds()) {
        timeRemaining += DeltaTime();
        return;
    }
    onTimerEnd.Raise();
    timeRemaining = ReturnTotalSeconds();
    timerRunning = false;
}

void Timer::StartTimer() {
    if (timerRunning) return;
    // Goes before the saved time is read, because the reset overwrites timeRemaining.
    ResetTimer();
    timerRunning = true;
    // With a duration of 300 and 120 saved, the countdown goes on from 120; with nothing saved it
    // starts at 300.
    if (IsCountdown()) timeRemaining = GetWorld().Get<Preferences>().GetFloat(_whatTimer, ReturnTotalSeconds());
}

void Timer::StartTimerCustom(double timeToSet) {
    if (timerRunning) return;
    timeRemaining = timeToSet;
    timerRunning = true;
}

void Timer::StopTimer() {
    timerRunning = false;
    ResetTimer();
}

void Timer::ResetTimer() {
    timeRemaining = StartValue();
    ShowTime(timeRemaining);
    ResetGauges();
}

void Timer::ResetGauges() {
    if (standardSlider) {
        // The maximum goes first, as a countdown's full value is read back from it on the next
        // line.
        standardSlider->SetMaxValue(ReturnTotalSeconds());
        standardSlider->SetValue(IsCountdown() ? standardSlider->MaxValue() : standardSlider->MinValue());
    }
    if (dialSlider) dialSlider->FillAmount = IsCountdown() ? 1 : 0;
}

void Timer::MoveGauges() {
    const auto time = static_cast<float>(timeRemaining);
    // The time itself: taken down a frame at a time from full, a resumed countdown's slider would end half full.
    if (standardSlider) standardSlider->SetValue(time);
    // A duration of zero would divide by zero, so the dial then stays as it was reset. Otherwise
    // 75 of 300 seconds fills a quarter of it.
    if (dialSlider && ReturnTotalSeconds() > 0) dialSlider->FillAmount = Clamp01(time / ReturnTotalSeconds());
}

void Timer::ShowTime(double time) {
    // A countdown's last step may take it just below zero, where the clock would read 59:59.
    if (standardText) standardText->SetText(DisplayFormattedTime(std::max(time, 0.0)));
}

double Timer::ConvertToTotalSeconds(const TimeParts& time) {
    timeRemaining = TotalOf(time);
    return timeRemaining;
}

float Timer::ReturnTotalSeconds() const {
    return TotalOf({static_cast<float>(hours), static_cast<float>(minutes), static_cast<float>(seconds)});
}

// The fraction is dropped first, so the parts always agree: 3725.9 becomes 3725, which is 1 hour,
// 2 minutes and 5 seconds.
Timer::TimeParts Timer::RemainingSecondsToHHMMSSMMM(double totalSeconds) {
    const auto whole = static_cast<float>(std::floor(totalSeconds));
    return {std::floor(whole / kHour), std::floor(std::fmod(whole, kHour) / kMinute), std::fmod(whole, kMinute)};
}

// Each shown part gets at least two digits. A hidden part is left out and not added to the next
// one: 3725 seconds without hours reads 02:05.
std::string Timer::DisplayFormattedTime(double remainingSeconds) const {
    const TimeParts time = RemainingSecondsToHHMMSSMMM(remainingSeconds);
    std::vector<float> shown;
    if (hoursDisplay) shown.push_back(time.hours);
    if (minutesDisplay) shown.push_back(time.minutes);
    if (secondsDisplay) shown.push_back(time.seconds);
    return fmt::format("{:02.0f}", fmt::join(shown, ":"));
}

}
