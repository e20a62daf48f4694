#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "shell/levels/ReverseTimer.h"
#include "support/Playtest.h"

namespace support {
namespace {

using testing::ElementsAre;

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

TEST(SceneSwitching, AnyMixOfSwitchesAndDirectLoadsLeavesOneContentScene) {
    Playtest game({.scene = "Meadow"});
    SceneLoader& scenes = game.GetWorld().Scenes();
    const auto click = [&](const char* button) { game.Find(button).Require<Button>().OnClick.Raise(); };

    click("HomeButton");
    click("ReloadButton");
    game.Step();
    EXPECT_THAT(LoadedScenes(game), ElementsAre("Bootstrap", "Menu")) << "the second switch is ignored";

    click("MapCards/Meadow");
    scenes.Load("Menu");
    game.Step();
    EXPECT_THAT(LoadedScenes(game), ElementsAre("Bootstrap", "Menu"));

    click("MapCards/Meadow");
    game.Step();
    EXPECT_THAT(LoadedScenes(game), ElementsAre("Bootstrap", "Meadow"));
}

TEST(ReverseTimer, SavesEveryTenSecondsResumesFromThereAndRunsOnlyOnce) {
    TestWorld world;
    SceneObject& object = world.Build("components: [Text, ReverseTimer: {timerText: ., TimerParentName: Toy}]");
    auto& timer = object.Require<shell::ReverseTimer>();
    int timeOuts = 0;
    timer.OnTimeOut.Subscribe(object, [&] { ++timeOuts; });

    timer.SetupTimer(75);
    world.Run(8.5F);
    EXPECT_EQ(object.Require<Text>().GetText(), "01:07");
    EXPECT_EQ(world->Get<Preferences>().GetFloat("SavedTimeToy"), 70);

    timer.SetupTimer(5);
    world.Run(69.5F);
    EXPECT_EQ(timeOuts, 0);
    world.Run(10);
    EXPECT_EQ(timeOuts, 1);
}

}
}
