/*
 * Tests what the analytics services report, comparing the events recorded in the world's data
 * folder and, in one test, the log lines too. The fixture activates analytics in a fresh world
 * before each test, so saved minutes and test versions start from nothing unless a test sets them.
 */
#include <set>

#include "platform/device/Preferences.h"
#include "platform/ui/widgets/Button.h"
#include "services/analytics/ABTestConfigurator.h"
#include "services/analytics/AnalyticsEventManager.h"
#include "services/analytics/AnalyticsInit.h"
#include "support/LoggedLines.h"
#include "support/ReportedEvents.h"
#include "support/TestWorld.h"

namespace services {
namespace {

using testing::ElementsAre;

class AnalyticsTest : public testing::Test {
protected:
    // Members are built before this body runs, so `log` already exists and catches the line about
    // the start.
    AnalyticsTest() { AnalyticsInit::Activate(*world); }

    std::vector<std::string> Events() const { return support::ReportedEvents(world.DataFolder()); }

    support::TestWorld world;
    support::LoggedLines log;
};

TEST_F(AnalyticsTest, AnEventCarriesAtMostOneParameterAsJsonText) {
    AnalyticsEventManager::OnEvent("Dead", "whatCount", 3);
    AnalyticsEventManager::OnEvent("ModelsMenuIsOpened");
    AnalyticsEventManager::OnEvent("Reward", "WhatReward", "");
    AnalyticsEventManager::OnEvent("Reward", "Big \"Bob\"", "a\\b\n");

    EXPECT_THAT(Events(), ElementsAre("Dead whatCount=3", "ModelsMenuIsOpened",
                                      "Reward WhatReward=", "Reward Big \"Bob\"=a\\b\n"));
    // The log shows the JSON text itself, with the number 3 as a string and with quotes, backslash
    // and line break escaped; the events above hold the plain values.
    EXPECT_THAT(log.lines, ElementsAre("AnalyticsInited", R"(Dead, {"whatCount":"3"})", "ModelsMenuIsOpened",
                                       R"(Reward, {"WhatReward":""})", R"(Reward, {"Big \"Bob\"":"a\\b\n"})"));
}

TEST_F(AnalyticsTest, WholeMinutesAreNumberedOnAndAPartMinuteIsLostWithItsScene) {
    world->Get<Preferences>().SetInt("WhatMinute", 7);
    SceneObject& first = world.Build("components: [TimeEvents: {}]");
    // 150 seconds hold two whole minutes, numbered 8 and 9 after the saved 7. The 30 left over go
    // with the scene: if they were kept, the next 59 seconds would complete a minute 10.
    world.Run(150);
    first.Destroy();
    world.Build("components: [TimeEvents: {}]");
    world.Run(59);
    EXPECT_THAT(Events(), ElementsAre("Minute whatMinute=8", "Minute whatMinute=9"));
}

TEST_F(AnalyticsTest, AnInstallIsGivenOneVersionOfAnABTest) {
    ABTestConfigurator& configurator = ABTestConfigurator::Create(world->CreateObject("Test"), 1);
    EXPECT_EQ(configurator.WhatVersion(), 0);

    world.Build("components: [ABTestConfigurator, Button: {onClick: [ABTestDivide(1000)]}]")
        .Require<Button>()
        .OnClick.Raise();
    // The button divided through another configurator, yet this one must see the version, and
    // dividing again must neither change it nor send a second event.
    const int version = configurator.WhatVersion();
    configurator.ABTestDivide(1000);
    EXPECT_EQ(configurator.WhatVersion(), version);
    EXPECT_THAT(Events(), ElementsAre(fmt::format("ABTestVersions {}={}", world->Get<Device>().AppVersion(), version)));

    std::set<int> drawn;
    for (int install = 0; install < 50; ++install) {
        // Without this key the same install counts as new and draws again.
        world->Get<Preferences>().DeleteKey("ABVersionIsGiven");
        configurator.ABTestDivide(3);
        drawn.insert(configurator.WhatVersion());
    }
    // The set is sorted and without repeats, so this checks both that each version turns up and
    // that none lies outside 1 to 3.
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
}

}
}
