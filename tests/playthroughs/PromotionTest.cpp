#include <utility>

#include "platform/audio/Audio.h"
#include "platform/outside/adverts/PromotedGames.h"
#include "platform/render/Outline.h"
#include "support/LoggedLines.h"
#include "support/Playtest.h"
#include "support/ReportedEvents.h"

namespace support {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(Playthrough, PosterGallery) {
    Playtest game({.scene = "Meadow"});
    for (const PromotedGame& promoted : game.GetWorld().GetContent().Settings<PromotedGames>().games) {
        SCOPED_TRACE(promoted.tag);
        std::string name = promoted.tag;
        name[0] = static_cast<char>(std::toupper(name[0]));
        const SceneObject& stand = game.Find(name + "Stand");
        const Vec3 viewpoint = stand.Position() + stand.Forward() * 6.0F;
        game.AimAt(game.Player().Position() + kUp * 20.0F + kForward * 10.0F);
        game.PlacePlayer(viewpoint + kUp * 0.1F);
        EXPECT_FALSE(game.IsShown("PromoButtons/GameIcon"));

        game.AimAt(stand);
        game.Wait(1.1F);
        EXPECT_TRUE(stand.Require<Outline>().IsEnabled());
        game.ExpectTidyScreen();
        if (promoted.tag == "bees") game.Screenshot("poster-gallery");
        game.Tap(name + "Promo");
        EXPECT_THAT(std::exchange(game.Host().openedLinks, {}), ElementsAre(promoted.storePage));
        EXPECT_THAT(ReportedEvents(game.DataFolder().Path()), Contains("OpenLink WhatLink=Meadow, " + promoted.tag));
    }
}

TEST(Playthrough, MiniGameOffer) {
    Playtest game({.scene = "Meadow"});
    game.Wait(479);
    EXPECT_FALSE(game.IsShown("MiniGameOffer"));
    game.Wait(2.5F);
    EXPECT_EQ(game.TextOf("MiniGameOffer/TimeLeft"), "8");
    game.Screenshot("offer-button");
    game.Wait(9);
    EXPECT_FALSE(game.IsShown("MiniGameOffer"));

    game.Wait(171);
    game.Tap("MiniGameOffer");
    game.Wait(0.5F);
    game.Screenshot("offer-panel");
    game.Tap("StartMiniGame");
    game.WaitForScene("MiniGames");
    std::vector<std::string> events = ReportedEvents(game.DataFolder().Path());
    EXPECT_THAT(events, AllOf(Contains("Minute whatMinute=11"), Contains(testing::StartsWith("Minute")).Times(11)));
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("MiniGameOffer"); });
    EXPECT_THAT(events, ElementsAre("MiniGameOffer whatAction=Showed", "MiniGameOffer whatAction=Showed",
                                    "MiniGameOffer whatAction=Opened", "MiniGameOffer whatAction=Started"));
}

TEST(Playthrough, NoConnection) {
    Playtest game({.scene = "Meadow"});
    const auto isPromptHeard = [&] { return game.Get<Audio>().CountPlaying("sounds/hints/no-internet-en") > 0; };
    game.Wait(5.5F);
    game.Host().isOnline = false;
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("NoConnection"));
    EXPECT_TRUE(isPromptHeard());
    game.Tap("BotsButton");
    game.Wait(0.5F);
    game.Screenshot("no-connection");

    game.Wait(8);
    EXPECT_FALSE(isPromptHeard());
    game.WaitUntil("the prompt comes again", isPromptHeard, 2.5F);
    game.WalkTo({0, 0, 4});
    game.Host().isOnline = true;
    game.Wait(1.1F);
    EXPECT_FALSE(game.IsShown("NoConnection"));
}

TEST(Playthrough, ReviewIsAskedOnTheSecondMapAndTheThirdChoice) {
    const LoggedLines log;
    const auto timesAsked = [&] { return std::ranges::count(log.lines, "ReviewAsked"); };
    Playtest game({.scene = "Meadow"});
    game.Restart("Meadow");
    game.Wait(0.5F);
    EXPECT_EQ(timesAsked(), 0);
    for (int reload = 0; reload < 2; ++reload) {
        game.Wait(3);
        game.Tap("ReloadButton");
        game.Wait(0.5F);
        EXPECT_EQ(timesAsked(), 1);
    }
    for (const int expected : {1, 1, 2, 2}) {
        game.Tap("CatalogueButton");
        game.Tap("brawlerCell");
        EXPECT_EQ(timesAsked(), expected);
    }
}

}
}
