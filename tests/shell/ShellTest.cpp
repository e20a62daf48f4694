/*
 * Plays the game through its screen, from the menu to a map and back, and tests the scene loader,
 * the loading panel, the level buttons and the countdown. The playthroughs drive a Playtest by
 * taps and keys and mostly wait for a result instead of counting frames. The smaller tests build a
 * few objects in a TestWorld, seed or read the saved preferences, and step the world by hand.
 */
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "shell/levels/LevelButton.h"
#include "shell/levels/LevelsScreen.h"
#include "shell/levels/ReverseTimer.h"
#include "shell/loading/LoadingPanel.h"
#include "support/Playtest.h"
#include "support/ReportedEvents.h"

namespace support {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

std::vector<std::string> LoadedScenes(Playtest& game) {
    std::vector<std::string> names;
    for (const Scene* scene : game.GetWorld().Scenes().Loaded()) names.push_back(scene->Name());
    return names;
}

TEST(Playthrough, ThereAndBack) {
    Playtest game;
    game.Wait(0.3F);
    game.Screenshot("loading");
    game.Wait(1);
    game.ExpectTidyScreen();
    game.Screenshot("menu");
    game.Tap("MapCards/Meadow");
    game.WaitForScene("Meadow");

    const Ref<SceneObject> firstPlayer = game.Player();
    game.Wait(1.1F);
    game.Tap("ReloadButton");
    // The scene has the same name before and after, so waiting for Meadow would end at once; the
    // reference to the first player goes empty only when the old map is torn down.
    game.WaitUntil("the map is loaded again", [&] { return !firstPlayer; });
    EXPECT_THAT(LoadedScenes(game), ElementsAre("Bootstrap", "Meadow"));

    game.Tap("CatalogueButton");
    for (const std::string tab : {"Props", "Cars", "Weapons", "Maps", "Creatures"}) {
        game.Tap(tab + "Tab");
        game.Wait(0.4F);
        game.ExpectTidyScreen();
        game.Screenshot("catalogue-" + tab);
    }
    game.Tap("CloseCatalogue");
    game.Tap("HomeButton");
    game.WaitForScene("Menu");
    EXPECT_THAT(LoadedScenes(game), ElementsAre("Bootstrap", "Menu"));
}

TEST(Playthrough, TheMenuShowsTheKeysOfItsMapsAndLinksAndAnswersThem) {
    Playtest game;
    game.WaitForScene("Menu");
    // The Menu scene counts as loaded while the loading panel still covers it, so both are waited
    // for.
    game.WaitUntil("the menu is shown", [&] { return !game.IsShown("Loading"); });
    // Only the first pair names its type and the braced ones after it follow, so whichever comes
    // first must be spelled out.
    for (const auto& [hint, key] : {std::pair{"MapCards/Meadow/CardKey", "1"},
                                    {"MapCards/Town/CardKey", "2"},
                                    {"MapCards/Fortress/CardKey", "3"},
                                    {"MoreGamesButton/KeyHint", "8"}}) {
        EXPECT_TRUE(game.IsShown(hint)) << hint;
        EXPECT_EQ(game.TextOf(std::string(hint) + "/KeyName"), key);
    }

    game.Wait(2);  // the link pops in first
    game.PressKey("8");
    EXPECT_EQ(game.Host().openedLinks.size(), 1U);
    game.PressKey("2");
    game.WaitForScene("Town");
}

TEST(SceneSwitching, AnyMixOfSwitchesAndDirectLoadsLeavesOneContentScene) {
    Playtest game({.scene = "Meadow"});
    SceneLoader& scenes = game.GetWorld().Scenes();
    // Raises the click without running a frame, so that several requests can meet in the same one.
    const auto click = [&](const char* button) { game.Find(button).Require<Button>().OnClick.Raise(); };

    click("HomeButton");
    click("ReloadButton");
    game.Step();
    EXPECT_THAT(LoadedScenes(game), ElementsAre("Bootstrap", "Menu")) << "the second switch is ignored";

    // A direct load asked for after a click, but before the frame, wins over it: Menu is left, not
    // Meadow.
    click("MapCards/Meadow");
    scenes.Load("Menu");
    game.Step();
    EXPECT_THAT(LoadedScenes(game), ElementsAre("Bootstrap", "Menu"));

    click("MapCards/Meadow");
    game.Step();
    EXPECT_THAT(LoadedScenes(game), ElementsAre("Bootstrap", "Meadow"));
}

// The menu fills its bar before it lets the player in; a map lifts its cover as it starts, and says so only to those
// waiting for that, never to analytics.
TEST(Playthrough, LoadingPanels) {
    // Saved before the game starts, to show below that the key is gone once the menu scene is
    // there.
    Playtest game({.prepare = [](const TempFolder&, Preferences& saved) { saved.SetInt("InterAfterSpawn", 1); }});
    std::vector<std::string> ends;
    const Referable listener;
    // The event belongs to the class and not to one panel, so this single subscription, made
    // before the menu loads, hears the panels of the scenes that follow.
    shell::LoadingPanel::LoadingEnd.Subscribe(
        listener, [&] { ends.push_back(game.SceneName() + " " + game.TextOf("Loading/Percent")); });

    game.WaitForScene("Menu");
    ASSERT_TRUE(game.IsShown("Loading"));
    EXPECT_FALSE(game.Get<Preferences>().HasKey("InterAfterSpawn"));
    const Slider& bar = game.Find("Loading/Bar").Require<Slider>();
    // The panel goes in the very step after the bar is full, no sooner and no later, so fullness
    // is read before the step. The percentage is cut, not rounded: 99.6 would read 99%. The cap of
    // 200 frames ends the loop if the panel never leaves.
    for (int frame = 0; frame < 200 && game.IsShown("Loading"); ++frame) {
        EXPECT_EQ(game.TextOf("Loading/Percent"), fmt::format("{}%", static_cast<int>(bar.Value())));
        const bool isFull = bar.Value() >= 100;
        game.Step();
        EXPECT_EQ(game.IsShown("Loading"), !isFull) << "at " << bar.Value();
    }
    EXPECT_EQ(game.TextOf("Loading/Percent"), "100%");

    game.Tap("MapCards/Meadow");
    game.WaitForScene("Meadow");
    game.Wait(1.1F);
    const Ref<SceneObject> firstPlayer = game.Player();
    game.Tap("ReloadButton");
    game.WaitUntil("the map is loaded again", [&] { return !firstPlayer; });
    game.Wait(0.5F);

    // One entry for the tap and one for the reload. The menu's own loading was listened to as well
    // and adds none.
    EXPECT_THAT(ends, ElementsAre("Meadow 100%", "Meadow 100%"));
    EXPECT_FALSE(game.IsShown("Loading"));
    EXPECT_THAT(ReportedEvents(game.DataFolder().Path()), Not(Contains(testing::StartsWith("LoadingPanel"))));
}

// Five mentions make three buttons: Second is both a child of the content and in the list, and
// Reload is both in the list and the reload button. The matcher ignores order but not a repeat.
TEST(LevelsScreen, ListsEachButtonOnceWhereverItIsNamed) {
    TestWorld world;
    SceneObject& screen = world.Build(R"(
        components: [LevelsScreen: {content: Cards, _levelButtons: [Cards/Second, Reload], reloadSceneButton: Reload}]
        children:
          - {name: Cards, children: [{name: First, components: [LevelButton]}, {name: Second, components: [LevelButton]}]}
          - {name: Reload, components: [LevelButton]})");

    std::vector<std::string> listed;
    for (const Ref<shell::LevelButton>& button : screen.Require<shell::LevelsScreen>().LevelButtons()) {
        listed.push_back(button->Object().Name);
    }
    EXPECT_THAT(listed, testing::UnorderedElementsAre("First", "Second", "Reload"));
}

// Only a button without a lock hides its countdown; one that was opened earlier leaves it as the scene has it; one
// whose countdown has nothing left opens at once, and its countdown hides as it runs out.
TEST(LevelButton, OpensOrLocksAndHidesTheCountdownOnlyWithoutALock) {
    struct Case {
        const char* what;
        float timerDelay;
        bool openedEarlier;
        bool nothingLeft;  // the saved remainder is below 0
        bool locked;
        bool countdownShown;
    };
    for (const Case& test :
         {Case{"no lock", 0, false, false, false, false}, Case{"locked", 30, false, false, true, true},
          Case{"opened earlier", 30, true, false, false, true}, Case{"nothing left", 30, false, true, false, false}}) {
        SCOPED_TRACE(test.what);
        TestWorld world;
        if (test.openedEarlier) world->Get<Preferences>().SetInt("MapCardunlocked", 1);
        // The timer has no TimerParentName here, so its key has no ending, unlike SavedTimeToy in
        // the next test.
        if (test.nothingLeft) world->Get<Preferences>().SetFloat("SavedTime", -1);
        SceneObject& card = world.Build(fmt::format(R"(
            name: Card
            components: [Image, LevelButton: {{lockedImage: Lock, timerDelay: {}}}, ReverseTimer: {{timerText: Countdown}}]
            children: [{{name: Lock, components: [Image]}}, {{name: Countdown, components: [Text]}}])",
                                                    test.timerDelay));
        auto& button = card.Require<shell::LevelButton>();
        world.Step();  // its first frame applies the lock, once
        EXPECT_EQ(button.Interactable, !test.locked);
        EXPECT_EQ(card.Find("Lock")->IsActiveSelf(), test.locked);
        EXPECT_EQ(card.Find("Countdown")->IsActiveSelf(), test.countdownShown);
    }
}

TEST(ReverseTimer, SavesEveryTenSecondsResumesFromThereAndRunsOnlyOnce) {
    TestWorld world;
    SceneObject& object = world.Build("components: [Text, ReverseTimer: {timerText: ., TimerParentName: Toy}]");
    auto& timer = object.Require<shell::ReverseTimer>();
    int timeOuts = 0;
    timer.OnTimeOut.Subscribe(object, [&] { ++timeOuts; });

    // After 8.5 of 75 seconds 66.5 are left, which read as 01:07, while the save made in passing
    // 70 still stands.
    timer.SetupTimer(75);
    world.Run(8.5F);
    EXPECT_EQ(object.Require<Text>().GetText(), "01:07");
    EXPECT_EQ(world->Get<Preferences>().GetFloat("SavedTimeToy"), 70);

    // The saved 70 wins over the 5 asked for. After 69.5 seconds half a second is left; had the
    // first countdown gone on from 66.5, it would have run out by now.
    timer.SetupTimer(5);
    world.Run(69.5F);
    EXPECT_EQ(timeOuts, 0);
    world.Run(10);
    EXPECT_EQ(timeOuts, 1);
}

}
}
