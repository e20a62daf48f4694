#include "creatures/combat/BotsSettings.h"
#include "model/CreatedObject.h"
#include "modes/coins/Coin.h"
#include "platform/audio/Audio.h"
#include "player/money/PlayerMoney.h"
#include "player/tools/GravityGunRaycast.h"
#include "services/adverts/TimerAds.h"
#include "support/Playtest.h"
#include "support/ReportedEvents.h"

namespace support {
namespace {

using player::GravityGunRaycast;
using testing::Contains;
using testing::Not;
using testing::StartsWith;

struct RewardKind {
    std::string kind;
    /// Gets the game to where the reward can be asked for.
    std::function<void(Playtest&)> prepare;
    std::function<void(Playtest&)> ask;
    /// A number that goes up by one with each grant.
    std::function<int(Playtest&)> grants;
};

auto Tapping(const char* control) {
    return [control](Playtest& game) { game.Tap(control); };
}

void OpenVotePanel(Playtest& game) {
    game.Tap("CatalogueButton");
    game.Tap("CreaturesPage/more");
    game.Tap("voteCell");
}

auto ShareOf(const std::string& item) {
    return [item](Playtest& game) { return std::stoi(game.TextOf(item + "/Share")); };
}

void OpenWeapons(Playtest& game) {
    game.Tap("CatalogueButton");
    game.Tap("WeaponsTab");
}

void SpawnToy(Playtest& game, Vec3 where) {
    game.Tap("CatalogueButton");
    game.Tap("brawlerCell");
    game.AimAt(where);
    game.Tap("ShootButton");
    game.Wait(1.5F);
}

void UseUpFreeFights(Playtest& game) {
    SpawnToy(game, {-3, 0, 8});
    SpawnToy(game, {3, 0, 8});
    for (int use = 0; use < GravityGunRaycast::kFreeUses; ++use) game.Tap("AllFightButton");
}

void UseUpFreeDeletes(Playtest& game) {
    for (int use = 0; use < GravityGunRaycast::kFreeUses; ++use) GravityGunRaycast::Instance->DeleteModelWithoutAd();
    SpawnToy(game, {0, 0, 6});
    game.AimAt({0, 1, 6});
}

void PickUpACoin(Playtest& game) {
    game.Wait(2);
    game.PlacePlayer(game.Find<modes::Coin>().Object().Position());
}

/// 1 once the player has more than the coin itself paid.
int RoulettePrizes(Playtest& game) {
    return player::PlayerMoney::Instance->Money() > std::stoi(game.TextOf("Collected/Amount")) ? 1 : 0;
}

void StepOntoToyStand(Playtest& game) {
    for (const Vec3 place : {Vec3(0), game.Find("ToyStand").Position()}) {
        game.PlacePlayer(place);
        game.Wait(0.1F);
    }
}

std::vector<RewardKind> RewardKinds() {
    return {
        {"Vote0", OpenVotePanel, Tapping("Vote0/Vote"), ShareOf("Vote0")},
        {"Vote1", OpenVotePanel, Tapping("Vote1/Card"), ShareOf("Vote1")},
        {"Vote2", OpenVotePanel, Tapping("Vote2/Vote"), ShareOf("Vote2")},
        {"ModelChoose", OpenWeapons, Tapping("rocket-launcherCell"),
         [](Playtest& game) { return std::stoi(game.TextOf("rocket-launcherCell/AdvertLock")); }},
        {"Roulette", PickUpACoin, Tapping("ClaimButton"), RoulettePrizes},
        {"PickItem", [](Playtest&) {}, StepOntoToyStand,
         [](Playtest& game) { return game.Find("ToyStand/Turntable").Children()[0]->IsActive() ? 0 : 1; }},
        {"AgressiveBots", [](Playtest&) {}, Tapping("BotsButton"),
         [](Playtest& game) { return game.Find<creatures::BotsSettings>().AggressiveBots ? 0 : 1; }},
        {"AttackAll", UseUpFreeFights, Tapping("AllFightButton"),
         [](Playtest&) { return -GravityGunRaycast::Instance->FreeAttackCounter; }},
        {"DeleteModel", UseUpFreeDeletes, Tapping("DeleteButton"),
         [](Playtest& game) { return -static_cast<int>(game.FindAll<model::CreatedObject>().size()); }},
    };
}

void ExpectOnlyCompletionGrants(const RewardKind& reward) {
    Playtest game({.scene = "Meadow"});
    reward.prepare(game);
    game.Wait(1);
    const int before = reward.grants(game);

    for (const AdvertSupply supply : {AdvertSupply::None, AdvertSupply::Failing}) {
        game.SetAdverts(supply);
        ASSERT_FALSE(game.IsShown("NoAdvert"));
        reward.ask(game);
        game.Wait(0.5F);
        EXPECT_TRUE(game.IsShown("NoAdvert"));
        game.Find<services::TimerAds>().AdTimerUpdate();
        game.Wait(7);
        EXPECT_EQ(reward.grants(game), before);
    }

    game.SetAdverts(AdvertSupply::House);
    reward.ask(game);
    game.Wait(4);
    game.Tap("CloseAdvert");
    game.Wait(2);
    EXPECT_EQ(reward.grants(game), before);
    EXPECT_THAT(ReportedEvents(game.DataFolder().Path()), Not(Contains(StartsWith("Reward"))));

    reward.ask(game);
    game.WatchAdvert();
    game.Get<Adverts>().OnRewardedCompleted.Raise();  // a stray second report of it
    game.Wait(2);
    EXPECT_EQ(reward.grants(game), before + 1);
    EXPECT_THAT(ReportedEvents(game.DataFolder().Path()), Contains("Reward WhatReward=" + reward.kind).Times(1));
}

TEST(Playthrough, Rewards) {
    for (const RewardKind& reward : RewardKinds()) {
        SCOPED_TRACE(reward.kind);
        ExpectOnlyCompletionGrants(reward);
    }
}

TEST(Playthrough, AdvertsUnlockAToy) {
    Playtest game({.scene = "Meadow", .adverts = AdvertSupply::House});
    OpenWeapons(game);
    game.Tap("rocket-launcherCell");
    game.Wait(2);
    game.ExpectTidyScreen();
    game.Screenshot("advert-rewarded");
    game.Wait(4);
    game.Screenshot("advert-rewarded-watched");
    game.Tap("CloseAdvert");  // once it is watched, either button collects

    game.Tap("rocket-launcherCell");
    game.WatchAdvert();
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("Interstitial"));
    const std::vector<std::string> events = ReportedEvents(game.DataFolder().Path());
    EXPECT_THAT(events, Contains("ModelIsChosen whatModel=rocket-launcher").Times(1));
    EXPECT_THAT(
        std::vector(events.end() - 6, events.end()),
        testing::ElementsAre("Reward Rocket Launcher=2/2", "Reward WhatReward=rocket-launcher",
                             "Reward WhatReward=ModelChoose", "Rewarded whatCount=2",
                             "InterstitialAndRewarded whatCount=2", "InterstitialAndRewardedThisSession whatCount=2"));
}

TEST(Playthrough, RewardForWhatIsGone) {
    Playtest game({.scene = "Meadow", .adverts = AdvertSupply::House});
    OpenWeapons(game);
    game.Tap("rocket-launcherCell");
    game.GetWorld().Scenes().Load("Town");
    game.WatchAdvert();

    OpenWeapons(game);
    EXPECT_EQ(game.TextOf("rocket-launcherCell/AdvertLock"), "0/2");
    EXPECT_THAT(ReportedEvents(game.DataFolder().Path()), Contains("Reward WhatReward=ModelChoose"));
}

TEST(Playthrough, VotePanelKeepsItsShares) {
    Playtest game({.scene = "Meadow", .adverts = AdvertSupply::House});
    game.Tap("CatalogueButton");
    game.Tap("CreaturesPage/more");
    game.Tap("tin-gardenerCell");
    EXPECT_THAT(game.Host().openedLinks, testing::ElementsAre("https://store.example.org/tin-gardener"));
    game.Screenshot("catalogue-extras");
    game.Tap("voteCell");
    game.Wait(0.5F);
    EXPECT_EQ(game.Get<Audio>().CountPlaying("sounds/hints/vote-en"), 1);
    game.ExpectTidyScreen();
    game.Screenshot("vote-panel");

    const int before = ShareOf("Vote0")(game);
    game.Tap("Vote0/Vote");
    game.WatchAdvert();
    game.Tap("VotePanel/Close");
    OpenVotePanel(game);
    EXPECT_EQ(ShareOf("Vote0")(game), before + 1);
}

}
}
