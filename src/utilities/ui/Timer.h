#pragma once

#include <string>

#include "Prelude.h"

namespace platform {
class Image;
class Slider;
class Text;
}

namespace utilities {

enum class CountMethod { CountDown, CountUp };
inline EnumNames NamesOf(CountMethod) { return {"CountDown", "CountUp"}; }

/// A clock for screens, shown by any of a text, a slider and a dial.
/// A countdown is saved under its key as it runs: it resumes at the next visit, and once run out it stays so.
class Timer final : public Component {
public:
    /// Whole numbers.
    struct TimeParts {
        float hours = 0;
        float minutes = 0;
        float seconds = 0;
    };

    static void Describe(Schema<Timer>& schema);
    static TimeParts RemainingSecondsToHHMMSSMMM(double totalSeconds);

    /// Both are ignored while it counts. The second neither resets nor reads the key.
    void StartTimer();
    void StartTimerCustom(double timeToSet);
    /// Resets it too, but leaves what is saved.
    void StopTimer();
    void ResetTimer();

    /// For a count-up, the time that has passed.
    double GetRemainingSeconds() const { return timeRemaining; }
    /// Also sets the clock to that time.
    double ConvertToTotalSeconds(const TimeParts& time);
    /// The whole duration.
    float ReturnTotalSeconds() const;
    std::string DisplayFormattedTime(double remainingSeconds) const;

    Event<> onTimerEnd;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void CountDown();
    void CountUp();
    bool IsCountdown() const { return countMethod == CountMethod::CountDown; }
    float StartValue() const { return IsCountdown() ? ReturnTotalSeconds() : 0; }
    void ResetGauges();
    void MoveGauges();
    void ShowTime(double time);

    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    bool startAtRuntime = true;
    bool hoursDisplay = false;
    bool minutesDisplay = true;
    bool secondsDisplay = true;
    std::string _whatTimer;  // the key; countdowns without one share the empty key
    CountMethod countMethod = CountMethod::CountDown;
    // Each is its own object's, if unset.
    Ref<Text> standardText;
    Ref<Slider> standardSlider;
    Ref<Image> dialSlider;

    bool timerRunning = false;
    double timeRemaining = 0;
};

}
