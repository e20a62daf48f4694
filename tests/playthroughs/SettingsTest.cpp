#include <utility>

#include "platform/outside/adverts/PromotedGames.h"
#include "support/Playtest.h"
#include "support/ReportedEvents.h"

namespace support {
namespace {

void OpenSettings(Playtest& game) {
    game.Wait(1.5F);
    game.Tap("SettingsButton");
    game.Wait(0.5F);
}

TEST(Playthrough, Settings) {
    Playtest game;
    OpenSettings(game);
    EXPECT_EQ(game.TextOf("Settings/Panel/Title"), "Settings");
    game.Tap("Languages/Russian");
    OpenSettings(game);
    EXPECT_EQ(game.TextOf("Settings/Panel/Title"), "Настройки");
    EXPECT_TRUE(game.IsShown("Russian/Chosen"));
    EXPECT_FALSE(game.IsShown("English/Chosen"));
    game.Screenshot("settings-ru");
    game.Tap("Settings/Panel/Close");
    game.Tap("MapCards/Meadow");
    game.WaitForScene("Meadow");

    OpenSettings(game);
    game.Tap("Languages/Turkish");
    OpenSettings(game);
    EXPECT_EQ(game.SceneName(), "Meadow");
    game.Screenshot("settings-tr");
    game.Tap("Actions/Restart");
    game.Wait(0.5F);
    EXPECT_FALSE(game.IsShown("Settings"));
    game.Tap("HomeButton");
    game.WaitForScene("Menu");
    EXPECT_EQ(game.GetWorld().Scenes().Loaded().size(), 2U);

    game.Restart();
    OpenSettings(game);
    EXPECT_EQ(game.TextOf("Settings/Panel/Title"), "Ayarlar");
    game.Tap("Actions/Privacy");
    game.Screenshot("settings-privacy");
    game.Tap("ForgetConsent");
    EXPECT_TRUE(game.Get<Device>().IsQuitting());
    game.Restart();
    EXPECT_TRUE(game.IsShown("ConsentQuestion"));

    game.Tap("AcceptConsent");
    game.Tap("MapCards/Town");
    game.WaitForScene("Town");
    OpenSettings(game);
    EXPECT_EQ(game.TextOf("Settings/Panel/Title"), "Ayarlar");
}

TEST(Playthrough, SettingsLinks) {
    Playtest game;
    game.Host().language = "ru";
    game.Restart();
    OpenSettings(game);
    const std::array<const char*, 3> links[] = {
        {"Actions/Rate", "https://store.example.org/tumbleyard", "ReviewLink"},
        {"AllGames", "https://store.example.org/makers/tumbleyard", "AllGames"},
        {"Telegram", "https://example.org/tumbleyard/telegram", "Telegram"},
        {"Discord", "https://example.org/tumbleyard/discord", "Discord"},
        {"Games/Ducks", "https://store.example.org/bathtub-derby", "Settings, ducks"},
        {"Games/Teapot", "https://store.example.org/teapot-to-mars", "Settings, teapot"},
        {"Games/Bees", "https://store.example.org/bumble-bakery", "Settings, bees"},
        {"Games/Ghosts", "https://store.example.org/ghost-laundry", "Settings, ghosts"},
        {"Games/Whales", "https://store.example.org/whale-taxi", "Settings, whales"},
    };
    for (const auto& [control, address, whatLink] : links) {
        game.Tap(control);
        EXPECT_THAT(std::exchange(game.Host().openedLinks, {}), testing::ElementsAre(address));
        EXPECT_EQ(ReportedEvents(game.DataFolder().Path()).back(), fmt::format("OpenLink WhatLink={}", whatLink));
    }

    game.Host().language = "en";
    game.Restart();
    OpenSettings(game);
    EXPECT_FALSE(game.IsShown("Telegram"));
}

TEST(Playthrough, ServiceScreensFitEveryLanguage) {
    for (const char* language : {"en", "ru", "tr", "es", "pt", "fr"}) {
        SCOPED_TRACE(language);
        PlaytestOptions options{.scene = "Meadow", .adverts = AdvertSupply::House, .consent = Consent::Undefined};
        options.host.language = language;
        Playtest game(options);
        for (const char* screen : {"Settings", "PrivacyPanel", "VotePanel", "OfferPanel"})
            game.Find(screen).SetActive(true);
        game.Wait(0.5F);
        game.ExpectTidyScreen();
        game.Tap("AcceptConsent");

        auto& adverts = game.Get<Adverts>();
        for (const PromotedGame& promoted : game.GetWorld().GetContent().Settings<PromotedGames>().games) {
            SCOPED_TRACE(promoted.tag);
            const std::unique_ptr<BannerView> banner = adverts.CreateBottomBanner();
            banner->SetVisible(true);
            adverts.Show(AdKind::Rewarded);
            game.Wait(1);
            game.ExpectTidyScreen();
            game.Tap("CloseAdvert");
        }
    }
}

}
}
