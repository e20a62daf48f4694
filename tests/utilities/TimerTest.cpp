/*
 * Tests the timer's display, its countdown that carries over to a later timer, and its count up.
 * The fixture builds a timer together with the text, image and slider that show it, and counts end
 * events. That count is shared by all timers made in one test, so the checks follow its running
 * total.
 */
#include "platform/device/Preferences.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "support/TestWorld.h"
#include "utilities/ui/Timer.h"

namespace support {
namespace {

using utilities::Timer;

class TimerTest : public testing::Test, public Referable {
protected:
    Timer& Make(std::string_view fields) {
        // The outer doubled braces become the YAML braces around the timer's fields.
        SceneObject& clock =
            world.Build(fmt::format("components: [UiRect, Text, Image, Slider, Timer: {{{}}}]", fields));
        auto& timer = clock.Require<Timer>();
        timer.onTimerEnd.Subscribe(*this, [this] { ++ends; });
        return timer;
    }

    static std::string Reading(const Timer& timer) { return timer.Require<Text>().GetText(); }

    TestWorld world;
    int ends = 0;
};

TEST_F(TimerTest, ShowsOnlyTheChosenParts) {
    const std::pair<const char*, const char*> cases[] = {
        {"minutes: 1, seconds: 30", "01:30"},
        {"hours: 1, minutes: 5", "05:00"},
        {"hours: 1, minutes: 5, seconds: 9, hoursDisplay: true", "01:05:09"},
        {"hours: 2, seconds: 7, hoursDisplay: true, minutesDisplay: false", "02:07"},
        {"minutes: 3, countMethod: CountUp", "00:00"},
    };
    for (const auto& [fields, text] : cases) {
        const Timer& timer = Make(std::string(fields) + ", startAtRuntime: false");
        world.Step();
        EXPECT_EQ(Reading(timer), text) << fields;
    }
}

TEST_F(TimerTest, ACountdownResumesEndsOnceAndStaysRunOut) {
    Timer& first = Make("seconds: 10");
    world.Run(5.5F);
    first.StartTimer();
    // 5.5 of 10 seconds leave 4.5, shown rounded down. Starting a timer that already runs does not
    // reset it.
    EXPECT_EQ(Reading(first), "00:04");
    first.StopTimer();
    EXPECT_EQ(Reading(first), "00:10");

    const Timer& resumed = Make("seconds: 10");  // no key either, so it shares the first one's
    world.Step();
    EXPECT_EQ(Reading(resumed), "00:04");
    // The new timer goes on from the 4.5 seconds left, although stopping the first one put its
    // display back to 10.
    EXPECT_NEAR(resumed.Require<Image>().FillAmount, 0.45F, 0.01F);
    EXPECT_NEAR(resumed.Require<Slider>().Value(), 4.5F, 0.1F);
    world.Run(4.3F);
    // About 0.2 seconds are still left here; the next second passes zero.
    EXPECT_EQ(ends, 0);
    world.Run(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Reading(resumed), "00:00");

    Make("seconds: 10");
    Make("seconds: 10, _whatTimer: Other");
    world.Step();
    // The timer with the shared key finds its time used up and ends at once. The one named Other
    // has its own ten seconds and adds nothing.
    EXPECT_EQ(ends, 2);
}

TEST_F(TimerTest, ACountUpEndsExactlyAndSavesNothing) {
    const Timer& timer = Make("seconds: 2, countMethod: CountUp, _whatTimer: Up");
    world.Run(1);
    EXPECT_NEAR(timer.Require<Image>().FillAmount, 0.5F, 0.02F);
    world.Run(2);
    EXPECT_EQ(ends, 1);
    // Three seconds have passed, but the count stops at its limit of 2. For a count up this getter
    // gives the time counted.
    EXPECT_EQ(timer.GetRemainingSeconds(), 2);
    EXPECT_FALSE(world->Get<Preferences>().HasKey("Up"));
}

}
}
