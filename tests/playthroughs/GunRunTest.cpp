/*
 * Plays the gun run from the menu to its end panel, and then tests its rules one by one: what a
 * new round resets, how many enemies stand at once, and how often a drop heals. The long run
 * steers itself: at each turn it looks up the nearest drop and the nearest enemy, walks or aims,
 * and waits a little. Enemies, Nearest and Kills look at the world afresh at each call, since
 * creatures come and go between the waits.
 */
#include <algorithm>
#include <set>

#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "modes/gunrun/GunRunPlayerKillsCounter.h"
#include "modes/gunrun/HealthRestore.h"
#include "modes/gunrun/PlayerGunsSpawner.h"
#include "player/health/PlayerHealth.h"
#include "support/Playtest.h"
#include "support/ReportedEvents.h"

namespace support {
namespace {

using model::CreatedObject;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// Only creatures beneath the Gates object are counted. The dead ones still there are left out, so
// the size is that of the living crowd.
std::vector<CreatedObject*> Enemies(Playtest& game) {
    std::vector<CreatedObject*> enemies = game.Find("Gates").GetComponentsInChildren<CreatedObject>();
    std::erase_if(enemies, [](const CreatedObject* enemy) { return enemy->Health->IsDeadFlag(); });
    return enemies;
}

// Gives null for an empty list, which has to be caught first: std::ranges::min must not be given
// an empty range.
template <class T>
T* Nearest(Playtest& game, const std::vector<T*>& things) {
    const Vec3 player = game.Player().Position();
    const auto distance = [&](const T* thing) { return glm::distance(thing->Object().Position(), player); };
    return things.empty() ? nullptr : std::ranges::min(things, {}, distance);
}

int Kills(Playtest& game) { return game.Find<modes::GunRunPlayerKillsCounter>().CurrentKillsCounter; }

TEST(Playthrough, GunRun) {
    Playtest game;
    game.Tap("MiniGamesButton");
    game.WaitForScene("MiniGames");
    game.Wait(0.5F);
    game.ExpectTidyScreen();
    game.Screenshot("mini-games");
    EXPECT_EQ(ReportedEvents(game.DataFolder().Path()).back(), "MapSelected whatMap=Play");
    game.Tap("GunRunCard");
    game.WaitForScene("GunRun");
    game.Wait(3);
    game.ExpectTidyScreen();
    game.Screenshot("gun-run-start");

    const Clock& clock = game.GetWorld().Time();
    const double start = clock.Now();
    const auto& health = game.Find<player::PlayerHealth>();
    std::set<std::string> enemyTypes;
    std::set<int> pictured{5, 27, 50, 70};
    // The bound of 300 seconds only stops a run that never ends; such a run then fails the check
    // for 120 to 240 seconds below. No fire button is pressed in here: aiming alone has to bring
    // the kills.
    while (!game.IsShown("EndPanel") && clock.Now() - start < 300) {
        ASSERT_FALSE(health.IsDead()) << "at " << Kills(game) << " kills";
        const modes::HealthRestore* drop = Nearest(game, game.FindAll<modes::HealthRestore>());
        if (health.Health() < 120 && drop != nullptr) game.WalkTo(drop->Object().Position(), 1.2F);
        // Looked up after the walk, during which the enemies may have moved or died.
        if (const CreatedObject* enemy = Nearest(game, Enemies(game))) {
            enemyTypes.insert(enemy->CurrentObjectData->Name());
            game.AimAt(enemy->Object());
        }
        game.Wait(0.3F);
        // Erasing gives 1 only the first time that a listed count is met, so each picture is taken
        // once, though many turns may pass at the same count.
        if (pictured.erase(Kills(game)) > 0) game.Screenshot(fmt::format("gun-run-{}", Kills(game)));
    }
    EXPECT_THAT(clock.Now() - start, AllOf(Ge(120), Le(240)));
    EXPECT_GE(enemyTypes.size(), 4U);

    game.Wait(1.5F);
    EXPECT_EQ(Kills(game), game.Find<modes::PlayerGunsSpawner>().KillsToWin());
    game.ExpectTidyScreen();
    game.Screenshot("gun-run-won");
    std::vector<std::string> weapons = ReportedEvents(game.DataFolder().Path());
    // What is left must show each weapon reported once, in the order of its number.
    std::erase_if(weapons, [](const std::string& event) { return !event.starts_with("GunRunWeapons"); });
    EXPECT_THAT(weapons,
                ElementsAre("GunRunWeapons whatWeapon=0,pistol", "GunRunWeapons whatWeapon=1,submachine-gun",
                            "GunRunWeapons whatWeapon=2,rifle", "GunRunWeapons whatWeapon=3,grenade-launcher",
                            "GunRunWeapons whatWeapon=4,rocket-launcher", "GunRunWeapons whatWeapon=5,golden-pistol"));

    game.Tap("ConfirmButton");
    game.Wait(4);
    EXPECT_FALSE(game.IsShown("EndPanel"));
    EXPECT_THAT(Enemies(game), testing::IsEmpty());
    game.Tap("HomeButton");
    game.WaitForScene("Menu");
}

TEST(GunRun, PlayingAgainStartsFromNothing) {
    Playtest game({.scene = "GunRun"});
    game.Wait(4);
    Enemies(game).at(0)->Health->Death();
    // Ends the round without its 80 kills. The death just before gives the counter something to
    // lose, so that \"0 / 80\" below shows a real reset.
    modes::PlayerGunsSpawner::OnAllWeaponsClaimed.Raise();
    game.Tap("PlayAgainButton");
    game.Wait(5);
    EXPECT_EQ(game.TextOf("Kills"), "0 / 80");
    EXPECT_FALSE(game.IsShown("EndPanel"));
    EXPECT_EQ(Enemies(game).size(), 2U);
}

TEST(GunRun, EnemiesAreCappedFireNeedsATargetAndADropHealsOnce) {
    Playtest game({.scene = "GunRun"});
    auto& health = game.Find<player::PlayerHealth>();
    game.Wait(1);
    // High in the sky, where there is no enemy to hit; the whole crowd must still have its
    // starting health after 20 seconds.
    game.AimAt(Vec3(0, 50, 10));
    for (int second = 0; second < 20; ++second) {
        game.Wait(1);
        // Topped up every second, so that the player outlasts a crowd that is never shot at.
        health.AddHealth(200);
    }
    const std::vector<CreatedObject*> crowd = Enemies(game);
    ASSERT_EQ(crowd.size(), 7U);
    for (const CreatedObject* enemy : crowd) EXPECT_EQ(enemy->Health->CurrentHealth(), enemy->Health->StartHealth());

    // Puts the death, and with it the drop, at a known place, which the player visits later.
    crowd.front()->Object().SetPosition({0, 0, 15});
    crowd.front()->Health->Death();
    game.Step();
    EXPECT_EQ(Kills(game), 1) << "whoever caused it";
    // The kill left six, so seven again after a single step means that a new one has already come.
    EXPECT_EQ(Enemies(game).size(), 7U) << "its place is filled at once";

    // Switched off, so that their blows do not blur the exact health expected at the end.
    for (const CreatedObject* enemy : Enemies(game)) enemy->Object().SetActive(false);
    health.AddHealth(200);
    health.TakeDamage(100, nullptr, nullptr);
    // Onto the spot of the death, away from it and back. A second healing would leave more than
    // the 120 expected.
    for (const float z : {15, 5, 15}) {
        game.PlacePlayer({0, 0, z});
        game.Wait(0.2F);
    }
    EXPECT_EQ(health.Health(), 120);
}

}
}
