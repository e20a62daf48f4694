#include <algorithm>
#include <utility>

#include "creatures/CreatedEntityObjectMovement.h"
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "modes/boss/BossSpawner.h"
#include "platform/audio/Audio.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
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

/// A body walked or pressed against a wall rests a little way inside it, as far as a contact lets it: up to 0.05 here.
/// A band that could press the boss in took it 0.1 to 0.2 deep.
constexpr float kRestingDepth = 0.08F;

LayerMask Walls(Playtest& game) {
    return LayerMask::Of(ReadAs<Layer>(Node::Parse("Default", "test"), {game.GetWorld().GetContent()}));
}

/// How far an upright capsule body reaches into the castle's walls: rays out from its axis, low down where a band
/// pushes, find the nearest face.
float DepthInWalls(Playtest& game, const SceneObject& body) {
    const auto& capsule = body.Require<CapsuleCollider>();
    const float radius = capsule.Radius() * body.Scale().x;
    const LayerMask walls = Walls(game);
    auto& physics = game.Get<Physics>();
    float nearest = kInfinity;
    for (const float height : {0.1F, 0.25F, 0.5F}) {
        const Vec3 middle = body.Position() + kUp * (capsule.Height() * body.Scale().y * height);
        if (!physics.OverlapSphere(middle, 0.01F, walls).empty()) return kInfinity;  // its middle is inside
        for (int ray = 0; ray < 36; ++ray) {
            const Vec3 out = AngleAxis(10.0F * static_cast<float>(ray), kUp) * kForward;
            if (const auto wall = physics.Raycast({middle, out}, radius, walls))
                nearest = std::min(nearest, wall->distance);
        }
    }
    return nearest == kInfinity ? 0 : radius - nearest;
}

/// Seven brawlers on the blue side, spawned in a row ahead of the player with the gravity gun.
void SpawnBand(Playtest& game, Vec3 from) {
    game.Tap("CatalogueButton");
    game.Tap("brawlerCell");
    for (int brawler = 0; brawler < 7; ++brawler) {
        game.AimAt(from + Vec3(-9 + 3 * brawler, 0, 0));
        game.HoldFor("ShootButton", 0.1F);
        game.Wait(0.5F);
        game.AimAt(game.FindAll<CreatedObject>().back()->Object());
        game.Tap("BlueTeamButton");
    }
}

/// A band fights a boss that the player has taken over, and presses it against the keep: the player still walks the
/// boss where the stick says, it goes no further into the keep than a walk would take it, and when
/// it falls with its back to the keep, whose wall stands between it and its exit point, the player comes back on the
/// boss's side of the wall, free to walk away along it and on away from it.
TEST(Playthrough, ABossTakenOverAmidItsFoesAnswersTheStickAndStaysOutOfTheWalls) {
    for (const uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Playtest game({.scene = "Fortress", .seed = seed});
        game.Wait(1);
        SpawnBand(game, game.Player().Position() + Vec3(0, 0, 12));
        auto& spawner = game.Find<modes::BossSpawner>();
        spawner.SpawnBoss();
        spawner.SpawnDelay = 1000;
        game.Tap("AllFightButton");
        CreatedObject& boss = *LivingBoss(game);
        game.WaitUntil(
            "the band has hurt the boss",
            [&] { return boss.Health->CurrentHealth() < 0.9F * boss.Health->StartHealth(); }, 30);
        game.AimAt(boss.Object().Position() + 3.0F * kUp);
        game.Tap("TakeControlButton");
        ASSERT_EQ(game.Find<player::EntityController>().ControlledEntity(), &boss);
        boss.Health->UpdateHealthValues(10 * boss.Health->StartHealth());  // so that it outlasts the band meanwhile

        const SceneObject& camera = game.Find("ControlCamera");
        const float speed = boss.Movement->GetValue();
        float deepest = 0;
        // How far the walk took it the way that the stick points, as the control camera sees it.
        const auto walk = [&](Vec2 stick, float seconds) {
            const Vec3 way = Normalized(Flattened(camera.Right()) * stick.x + Flattened(camera.Forward()) * stick.y);
            const Vec3 from = boss.Object().Position();
            const HeldFinger finger = game.PushJoystick(stick);
            for (float time = 0; time < seconds; time += 0.1F) {
                game.Wait(0.1F);
                deepest = std::max(deepest, DepthInWalls(game, boss.Object()));
            }
            return glm::dot(Flattened(boss.Object().Position() - from), way);
        };
        const LayerMask walls = Walls(game);
        // Aside with the band at its back, then on up to the keep.
        EXPECT_GT(walk({1, 0}, 1.5F), 0.35F * speed * 1.5F) << "aside";
        EXPECT_GT(walk({0, 1}, 6), 0.7F * speed * 4) << "to the keep";
        const float radius = boss.Object().Require<CapsuleCollider>().Radius() * boss.Object().Scale().x;
        const Ray ahead{boss.Object().Position() + kUp, Normalized(Flattened(camera.Forward()))};
        ASSERT_TRUE(game.Get<Physics>().Raycast(ahead, radius + 0.1F, walls)) << "at the keep";
        walk({0, 1}, 4);  // held against it while the band presses on
        EXPECT_LT(deepest, kRestingDepth) << "the boss in the keep";

        // It turns its back to the keep and steps away, still near enough that the keep's wall stands between it and
        // its exit point, and falls there.
        game.Drag("ControlLookField", {450, 0}, 0.5F);
        game.Drag("ControlLookField", {450, 0}, 0.5F);
        walk({0, 1}, 1);
        game.Screenshot(fmt::format("boss-pressed-{}", seed));
        const Vec3 waist = boss.Object().Position() + kUp;
        const Vec3 exit = boss.OutFromControlPosition->Position();
        const auto wall =
            game.Get<Physics>().Raycast({waist, Normalized(exit - waist)}, glm::distance(waist, exit), walls);
        ASSERT_TRUE(wall) << "the keep between its waist and its exit point";
        boss.Health->TakeDamage(boss.Health->CurrentHealth(), nullptr, nullptr);
        game.Step(2);
        ASSERT_TRUE(game.Player().IsActive());
        EXPECT_GT(glm::dot(game.Player().Position() - wall->point, wall->normal), 0)
            << "on the boss's side of the keep's wall, whose face stood at " << wall->point.z;
        for (int frame = 0; frame < 30; ++frame) {
            game.Step();
            EXPECT_LT(DepthInWalls(game, game.Player()), kRestingDepth) << "the player in a wall";
        }
        for (const Vec2 away : {Vec2{1, 0}, Vec2{0, -1}}) {  // along the keep, then away from it
            const Vec3 from = game.Player().Position();
            const HeldFinger stick = game.PushJoystick(away);
            game.Wait(2);
            EXPECT_GT(glm::distance(Flattened(from), Flattened(game.Player().Position())), 8)
                << "the player walks away";
        }
    }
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
