#include <algorithm>
#include <utility>

#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "modes/boss/BossSpawner.h"
#include "platform/audio/Audio.h"
#include "platform/ui/widgets/Image.h"
#include "player/health/PlayerHealth.h"
#include "player/possession/EntityController.h"
#include "services/adverts/TimerAds.h"
#include "support/LoggedLines.h"
#include "support/Playtest.h"

namespace support {
namespace {

using model::CreatedObject;

CreatedObject* LivingBoss(Playtest& game) {
    for (CreatedObject* object : game.FindAll<CreatedObject>()) {
        if (object->GetType() == model::CreatedObjectType::Boss && !object->Health->IsDeadFlag()) return object;
    }
    return nullptr;
}

CreatedObject& AwaitBoss(Playtest& game) {
    game.WaitUntil(
        "a boss has come", [&] { return LivingBoss(game) != nullptr; }, 45);
    return *LivingBoss(game);
}

/// Gives the name of the next boss, once it is dead.
std::string DefeatNextBoss(Playtest& game) {
    const CreatedObject& boss = AwaitBoss(game);
    game.Wait(1);
    boss.Health->TakeDamage(boss.Health->StartHealth(), &game.Player(), nullptr);
    game.Step();
    return boss.CurrentObjectData->Name();
}

TEST(Playthrough, Bosses) {
    Playtest game({.scene = "Fortress"});
    const auto isMusicOn = [&] { return game.Get<Audio>().CountPlaying("sounds/music/boss") > 0; };
    game.Wait(3);
    EXPECT_EQ(game.TextOf("BossNumber"), "#1");
    EXPECT_FALSE(game.IsShown("BossBar"));
    game.ExpectTidyScreen();
    game.Screenshot("boss-countdown");

    // The first is fought in earnest, with the rifle from the free stand, backing away.
    game.WalkTo(game.Find("RifleStand").Position());
    game.WalkTo({0, 0, 16});
    const CreatedObject& boss = AwaitBoss(game);
    game.AimAt(boss.Object());
    game.Wait(3);
    EXPECT_TRUE(isMusicOn());
    EXPECT_FALSE(game.IsShown("BossCountdown"));
    EXPECT_EQ(boss.CurrentObjectData->Name(), "king-chomp");
    bool isPictured = false;
    for (int burst = 0; burst < 100 && LivingBoss(game) != nullptr; ++burst) {
        game.AimAt(boss.Object().Position() + 3.0F * kUp);
        const bool isClose = glm::distance(boss.Object().Position(), game.Player().Position()) < 11;
        const HeldFinger stick = game.PushJoystick({0, isClose ? -1 : 0});
        const HeldFinger fire = game.Hold("ShootButton");
        game.Wait(0.25F);
        if (isClose && !std::exchange(isPictured, true)) {
            EXPECT_NEAR(game.Find("BossBar/Fill").Require<Image>().FillAmount,
                        boss.Health->CurrentHealth() / boss.Health->StartHealth(), 0.05F);
            game.Screenshot("boss-fight");
        }
    }
    EXPECT_TRUE(isPictured) << "it must live long enough to be a threat";
    ASSERT_EQ(LivingBoss(game), nullptr);
    EXPECT_FALSE(player::PlayerHealth::IsDeadFlag());
    game.Wait(1);
    EXPECT_FALSE(isMusicOn());
    EXPECT_FALSE(game.IsShown("BossBar"));
    EXPECT_TRUE(game.IsShown("BossCountdown"));
    EXPECT_EQ(game.TextOf("BossNumber"), "#2");

    AwaitBoss(game);  // one that is left alive comes again
    game.Restart("Fortress");
    EXPECT_EQ(game.TextOf("BossNumber"), "#2");
    const LoggedLines log;
    const auto timesAsked = [&] { return std::ranges::count(log.lines, "ReviewAsked"); };
    EXPECT_EQ(DefeatNextBoss(game), "baron-crash");
    EXPECT_EQ(timesAsked(), 1) << "for a review, at each boss's death";
    EXPECT_EQ(DefeatNextBoss(game), "big-baby");
    EXPECT_EQ(game.TextOf("BossNumber"), "#1");
    EXPECT_EQ(DefeatNextBoss(game), "king-chomp");
    EXPECT_EQ(timesAsked(), 3);
}

TEST(Playthrough, TakingOverABossUntilItFalls) {
    Playtest game({.scene = "Fortress"});
    CreatedObject& boss = AwaitBoss(game);
    game.Wait(1);
    game.AimAt(boss.Object().Position() + 3.0F * kUp);
    game.Tap("TakeControlButton");
    ASSERT_EQ(game.Find<player::EntityController>().ControlledEntity(), &boss);
    EXPECT_FALSE(game.Player().IsActive());

    const Vec3 start = boss.Object().Position();
    {
        const HeldFinger stick = game.PushJoystick({0, 1});
        game.Wait(1);
    }
    EXPECT_GT(glm::distance(boss.Object().Position(), start), 2) << "it walks";
    const auto victim =
        game.Spawn("catalogue/creatures/brawler", boss.Object().Position() + 2.5F * boss.Object().Forward()).Health;
    game.WaitUntil(
        "its blows fell a brawler",
        [&] {
            game.Tap("StrikeButton");
            return victim->IsDeadFlag();
        },
        10);

    boss.Health->TakeDamage(boss.Health->StartHealth() / 2, nullptr, nullptr);
    game.Wait(0.5F);
    EXPECT_TRUE(game.IsShown("BossBar"));
    EXPECT_NEAR(game.Find("BossBar/Fill").Require<Image>().FillAmount,
                boss.Health->CurrentHealth() / boss.Health->StartHealth(), 0.01F);
    game.Screenshot("boss-taken-over");
    const Vec3 exit = boss.OutFromControlPosition->Position();
    boss.Health->TakeDamage(boss.Health->CurrentHealth(), nullptr, nullptr);
    game.Step(2);
    EXPECT_TRUE(game.Player().IsActive());
    EXPECT_FALSE(game.IsShown("ControlJoystick"));
    EXPECT_FALSE(game.Find("ControlRig").IsActive());
    EXPECT_THAT(game.Player().Position(), IsNear(exit, 0.35F));

    game.Wait(1);
    EXPECT_FALSE(game.IsShown("BossBar"));
    EXPECT_TRUE(game.IsShown("BossCountdown"));
    EXPECT_EQ(game.TextOf("BossNumber"), "#2");
    game.WalkTo(exit + Vec3(6, 0, 0));
    EXPECT_EQ(AwaitBoss(game).CurrentObjectData->Name(), "baron-crash");
}

/// Whether a band of brawlers on the blue side, sent to fight, brings down the boss at this place in the order.
bool CanBrawlersBeatBoss(int index, int brawlers) {
    Playtest game({.scene = "Fortress",
                   .prepare = [index](const TempFolder&, Preferences& saved) { saved.SetInt("BossIndex", index); }});
    game.Wait(1);
    const Vec3 start = game.Player().Position();
    game.Tap("CatalogueButton");
    game.Tap("brawlerCell");
    for (int brawler = 0; brawler < brawlers; ++brawler) {
        game.AimAt(start + Vec3(-6 + 4 * brawler, 0, 10));
        game.HoldFor("ShootButton", 0.1F);
        game.Wait(1);
        game.AimAt(game.FindAll<CreatedObject>().back()->Object());
        game.Tap("BlueTeamButton");
    }
    auto& spawner = game.Find<modes::BossSpawner>();
    spawner.SpawnBoss();
    spawner.SpawnDelay = 1000;  // no second one
    game.Tap("AllFightButton");
    const auto isBandStanding = [&] {
        return std::ranges::any_of(game.FindAll<CreatedObject>(), [](const CreatedObject* one) {
            return one->Attack && one->Attack->TeamType == model::CreatedObjectTeamType::Blue &&
                   !one->Health->IsDeadFlag();
        });
    };
    game.WaitUntil(
        "one side has fallen", [&] { return LivingBoss(game) == nullptr || !isBandStanding(); }, 60);
    EXPECT_FALSE(player::PlayerHealth::IsDeadFlag());
    return LivingBoss(game) == nullptr;
}

TEST(BossWaves, EveryBossBeatsThreeBrawlersAndFallsToFive) {
    for (const int index : {0, 1, 2}) {
        EXPECT_FALSE(CanBrawlersBeatBoss(index, 3)) << "boss #" << index + 1;
        EXPECT_TRUE(CanBrawlersBeatBoss(index, 5)) << "boss #" << index + 1;
    }
}

TEST(BossWaves, AStoredIndexOutOfRangeMeansTheNearestBoss) {
    for (const auto& [stored, number, name] : {std::tuple{7, "#3", "big-baby"}, {-2, "#1", "king-chomp"}}) {
        Playtest game({.scene = "Fortress", .prepare = [index = stored](const TempFolder&, Preferences& saved) {
                           saved.SetInt("BossIndex", index);
                       }});
        EXPECT_EQ(game.TextOf("BossNumber"), number);
        game.Find<modes::BossSpawner>().SpawnDelay = 0;
        EXPECT_EQ(DefeatNextBoss(game), name);
    }
}

TEST(BossWaves, BothClocksWaitForTheAdvertCountdownAndSecondsRestartAtSixty) {
    Playtest game({.scene = "Fortress"});
    game.Wait(3);
    auto& spawner = game.Find<modes::BossSpawner>();
    spawner.SpawnDelay = 62;
    spawner.SpawnBoss();
    spawner.KillBoss();

    services::TimerAds::Instance->IsStopped = true;
    game.Wait(63);
    EXPECT_EQ(game.TextOf("BossCountdown/Time"), "01:02");
    EXPECT_EQ(LivingBoss(game), nullptr);

    services::TimerAds::Instance->IsStopped = false;
    game.Wait(2.2F);
    EXPECT_EQ(game.TextOf("BossCountdown/Time"), "00:60");
}

}
}
