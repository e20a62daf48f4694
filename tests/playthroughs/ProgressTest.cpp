#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "player/money/PlayerMoney_UI.h"
#include "support/Playtest.h"

namespace support {
namespace {

void OpenGuns(Playtest& game) {
    game.Tap("CatalogueButton");
    game.Tap("WeaponsTab");
    game.Wait(0.3F);
}

TEST(Playthrough, Progress) {
    Playtest game({.scene = "Meadow", .prepare = [](const TempFolder&, Preferences& saved) {
                       saved.SetInt("PlayerMoney", 59);
                       saved.SetFloat("SavedTimeFortress", 20);
                   }});

    OpenGuns(game);
    EXPECT_EQ(game.TextOf("rifleCell/Price"), "60$");
    game.Tap("rifleCell");
    EXPECT_EQ(game.Find<player::PlayerMoney_UI>().PlayerMoneyText->Tint, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(game.IsShown("rifleCell/Price")) << "too little money buys nothing";
    game.Tap("CloseCatalogue");
    game.Wait(2);
    EXPECT_EQ(game.Find<player::PlayerMoney_UI>().PlayerMoneyText->Tint, kWhite);

    game.Get<Preferences>().SetInt("PlayerMoney", 70);
    game.Step();
    game.Restart("Meadow");
    OpenGuns(game);
    game.Tap("rifleCell");
    EXPECT_EQ(game.TextOf("Money"), "10$");
    game.WaitUntil(
        "the launcher's countdown is half run",
        [&] { return game.Get<Preferences>().GetFloat("SavedTimeGrenade Launcher") == 60; }, 65);

    game.Restart();
    game.Wait(1.5F);
    EXPECT_FALSE(game.IsShown("Fortress/Locked"));
    game.Tap("MapCards/Fortress");
    game.WaitForScene("Fortress");
    OpenGuns(game);
    EXPECT_THAT(game.TextOf("grenade-launcherCell/Countdown"), testing::AnyOf("01:00", "00:59"));
    EXPECT_FALSE(game.Find("grenade-launcherCell").Require<Button>().Interactable);
    EXPECT_FALSE(game.IsShown("rifleCell/Price"));
    game.Tap("rifleCell");
    EXPECT_EQ(game.TextOf("Money"), "10$");
}

}
}
