/*
 * Plays the Meadow and the menu with a chosen supply of adverts and checks when warnings,
 * interstitials and the banner come up, and when they must stay away. The helpers at the top poll
 * the screen and return the seconds that passed, and a measurement starts where the previous step
 * ended, so the order of steps within a test is part of its timing. Several tests write a remote
 * configuration file with short delays before the game starts, which makes the expected seconds
 * follow from that file.
 */
#include "platform/audio/Audio.h"
#include "platform/outside/ServiceKeys.h"
#include "platform/ui/Ui.h"
#include "platform/ui/pointer/Pointer.h"
#include "player/health/PlayerHealth.h"
#include "services/adverts/TimerAds.h"
#include "support/LoggedLines.h"
#include "support/Playtest.h"
#include "support/ReportedEvents.h"

namespace support {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr float kSlack = 0.15F;  // seconds

// The text is copied into the callback, because the callback leaves this function inside the
// options and a reference to the parameter would not last as long.
PlaytestOptions MeadowWithRemoteFile(const std::string& yaml) {
    return {.scene = "Meadow", .adverts = AdvertSupply::House, .prepare = [yaml](const TempFolder& data, Preferences&) {
                data.Write("remote-config.yaml", yaml);
            }};
}

// Measured on the unscaled clock, since game time stands still while an interstitial is up. The
// limit of 60 leaves room for the longest wait expected here, 45 seconds.
double SecondsUntil(Playtest& game, std::string_view what, const std::function<bool()>& condition) {
    const double start = game.GetWorld().Time().UnscaledNow();
    game.WaitUntil(what, condition, 60);
    return game.GetWorld().Time().UnscaledNow() - start;
}

double SecondsUntilShown(Playtest& game, std::string_view name) {
    return SecondsUntil(game, name, [&] { return game.IsShown(name); });
}

double SecondsUntilCount(Playtest& game, std::string_view count) {
    return SecondsUntil(game, count, [&] { return game.TextOf("AdvertWarning/Count") == count; });
}

TEST(Playthrough, AdTiming) {
    Playtest game({.scene = "Meadow", .adverts = AdvertSupply::House});
    EXPECT_NEAR(SecondsUntilShown(game, "AdvertWarning"), 25, kSlack);
    EXPECT_EQ(game.TextOf("AdvertWarning/Count"), "3");
    // The three counts do not last equally long: 1 second for "3", 0.75 for "2" and 0.5 for "1",
    // so the interstitial follows its warning by 2.25 seconds.
    EXPECT_NEAR(SecondsUntilCount(game, "2"), 1, kSlack);
    EXPECT_TRUE(game.IsShown("Banner"));
    game.Screenshot("advert-warning-and-banner");
    EXPECT_NEAR(SecondsUntilCount(game, "1"), 0.75, kSlack);
    EXPECT_NEAR(SecondsUntilShown(game, "Interstitial"), 0.5, kSlack);
    EXPECT_FALSE(game.IsShown("AdvertWarning"));

    const double gameTime = game.GetWorld().Time().Now();
    game.Wait(2);
    game.Screenshot("advert-interstitial");
    // Compared exactly, without slack: two seconds of waiting must add nothing at all to game
    // time.
    EXPECT_EQ(game.GetWorld().Time().Now(), gameTime);
    EXPECT_TRUE(game.Get<Audio>().Paused);
    game.Tap("CloseAdvert");
    EXPECT_FALSE(game.Get<Audio>().Paused);
    // Only the first warning comes after 25 seconds; once an advert has been shown, the countdown
    // starts from 45.
    EXPECT_NEAR(SecondsUntilShown(game, "AdvertWarning"), 45, kSlack);
    std::vector<std::string> events = ReportedEvents(game.DataFolder().Path());
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("Interstitial"); });
    EXPECT_THAT(events, testing::ElementsAre("Interstitial whatCount=1", "InterstitialAndRewarded whatCount=1",
                                             "InterstitialAndRewardedThisSession whatCount=1"));

    // Written while the game runs, so the new values can only show after the reload: 4 seconds to
    // the first warning, then 9 to the next, and no banner.
    game.DataFolder().Write("remote-config.yaml",
                            "{ad_timer_start_value_android: 4, ad_timer_max_android: 9, general_ad_delay_android: 5,"
                            " need_banner_android: false}");
    game.Tap("ReloadButton");
    game.Step(2);
    EXPECT_NEAR(SecondsUntilShown(game, "AdvertWarning"), 4, kSlack);
    EXPECT_FALSE(game.IsShown("Banner"));
    SecondsUntilShown(game, "Interstitial");
    // Nobody taps the close button this time. The 9 seconds below are measured from the moment the
    // interstitial has gone.
    SecondsUntil(game, "it ends by itself", [&] { return !game.IsShown("Interstitial"); });
    EXPECT_NEAR(SecondsUntilShown(game, "AdvertWarning"), 9, kSlack);
}

TEST(Playthrough, BadRemoteFileAppliesNothing) {
    // The first text lacks its closing brace and cannot be parsed. The second parses, but gives a
    // number where a yes or no belongs. Its sound half must not be applied either, so the maximum
    // stays at 45 and not 3.
    for (const char* yaml : {"{ad_timer_max_android: 3", "{ad_timer_max_android: 3, need_banner_android: 7}"}) {
        SCOPED_TRACE(yaml);
        const ExpectedErrors errors;
        Playtest game(MeadowWithRemoteFile(yaml));
        game.Wait(1);
        EXPECT_THAT(errors.messages, testing::ElementsAre("FetchComplete was unsuccessful\nLastFetchStatus: Failure"));
        EXPECT_EQ(game.Find<services::TimerAds>().MaxTimer, 45);
        EXPECT_FALSE(game.IsShown("Banner"));
    }
}

TEST(Playthrough, CountdownWithoutAnAdvert) {
    Playtest game(MeadowWithRemoteFile("ad_timer_start_value_android: 2"));
    const auto& countdown = game.Find<services::TimerAds>();
    game.SetAdverts(AdvertSupply::None);
    game.Wait(3);
    EXPECT_FALSE(game.IsShown("AdvertWarning"));

    game.SetAdverts(AdvertSupply::Failing);
    // The countdown of 2 seconds ran out during the wait of 3 with nothing to show. A warning 19
    // seconds from here is 22 from the start, which is 20 after that first attempt.
    EXPECT_NEAR(SecondsUntilShown(game, "AdvertWarning"), 19, kSlack);
    game.Wait(3);
    // The warning takes 2.25 of these 3 seconds. The other 0.75 have already gone from a new
    // countdown of 45, which leaves 44.25: an advert that fails to show still costs the full wait.
    EXPECT_NEAR(countdown.Timer, 44.25, kSlack);
    EXPECT_THAT(ReportedEvents(game.DataFolder().Path()), Not(Contains(StartsWith("Interstitial"))));
}

TEST(Playthrough, AdvertsKeepTheirDistance) {
    // With the timer off, only trips to the background and choices in the catalogue can bring an
    // advert, and 30 seconds must lie between two of them.
    Playtest game(MeadowWithRemoteFile("{need_ad_timer_android: false, general_ad_delay_android: 30}"));
    const auto isAdvertUp = [&] { return game.IsShown("Interstitial"); };
    game.Wait(1);
    game.VisitBackground();
    ASSERT_TRUE(isAdvertUp());
    game.VisitBackground();
    game.WaitUntil("it can be closed", [&] { return game.CanTap("CloseAdvert"); });
    game.Tap("CloseAdvert");

    // At 28 seconds after closing, neither coming back nor picking a brawler may bring an advert.
    // Two seconds later the same pick must.
    game.Wait(28);
    game.VisitBackground();
    game.Tap("CatalogueButton");
    game.Tap("brawlerCell");
    EXPECT_FALSE(isAdvertUp());
    game.Wait(2);
    game.Tap("CatalogueButton");
    game.Tap("brawlerCell");
    EXPECT_TRUE(isAdvertUp());
}

TEST(Playthrough, AdvertAtRespawn) {
    Playtest game({.scene = "Meadow", .adverts = AdvertSupply::House});
    game.Find<player::PlayerHealth>().TakeDamage(1e6F, nullptr, nullptr);
    EXPECT_LT(SecondsUntilShown(game, "Interstitial"), 20);
    game.Wait(5);
    game.WalkTo({0, 0, 3});
}

TEST(Playthrough, AdvertsOwnPauseSetsOffNoOther) {
    // A delay of 0 takes away the spacing between adverts, so it cannot be what holds back an
    // interstitial after the watched one.
    Playtest game(MeadowWithRemoteFile("general_ad_delay_android: 0"));
    game.Tap("BotsButton");
    game.WatchAdvert();
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("Interstitial"));
}

TEST(Playthrough, BannerCoversNoControl) {
    // Three shapes of screen, 16:9, 20:9 and 4:3, as controls and banner may lie differently on
    // each.
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1600, 720}, PixelSize{1024, 768}}) {
        Playtest game({.scene = "Meadow", .screenSize = size});
        game.Wait(1);
        const SceneObject& strip = game.Find("Banner/Strip");
        const Rect banner = game.Get<Ui>().ScreenRectOf(strip).value();
        for (Component* component : game.FindAll<Component>()) {
            const SceneObject& control = component->Object();
            if (component->As<PointerHandler>() == nullptr || &control == &strip || control.Name == "LookField")
                continue;
            // A control without a rectangle on the screen cannot be covered, so it passes.
            const std::optional<Rect> rect = game.Get<Ui>().ScreenRectOf(control);
            EXPECT_TRUE(!rect || rect->Intersection(banner).IsEmpty()) << control.Path();
        }
        game.Tap("Banner/Strip");
        EXPECT_THAT(game.Host().openedLinks, testing::ElementsAre(StartsWith("https://store.example.org/")));
    }
}

TEST(Playthrough, FirstLaunchAsksForConsent) {
    // Created before the game, so that it also holds the lines of the launch itself, and kept
    // across the restart for the last check.
    const LoggedLines log;
    Playtest game({.adverts = AdvertSupply::House, .consent = Consent::Undefined});
    game.Wait(2);
    game.ExpectTidyScreen();
    game.Screenshot("consent");
    EXPECT_FALSE(game.Get<Adverts>().IsReady(AdKind::Rewarded));
    game.Tap("DenyConsent");
    EXPECT_THAT(log.lines, Contains(HasSubstr("opted out")));

    game.Restart();
    game.Wait(2);
    EXPECT_FALSE(game.IsShown("ConsentQuestion"));
    EXPECT_FALSE(game.IsShown("Banner"));
    game.Screenshot("menu-with-services");

    // One interstitial opens the first map after each visit to the menu.
    game.Tap("MapCards/Meadow");
    SecondsUntilShown(game, "Interstitial");
    EXPECT_EQ(game.SceneName(), "Meadow");
    game.Wait(25);
    // A reload is no visit to the menu, so it must not bring a second interstitial.
    game.Tap("ReloadButton");
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("Interstitial"));

    // The keys come from the game's own settings, so the check still holds when they are changed.
    // Neither may turn up in a line logged during either launch.
    const auto& keys = game.GetWorld().GetContent().Settings<ServiceKeys>();
    EXPECT_THAT(log.lines, Not(Contains(AnyOf(HasSubstr(keys.analytics), HasSubstr(keys.attribution)))));
}

}
}
