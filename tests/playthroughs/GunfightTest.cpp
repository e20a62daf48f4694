/*
 * Fights with weapons in the meadow, in three tests: every gun against a creature and a rocket
 * against the player, a pistol fired while a creature is carried, and a creature carried into a
 * fight. Each first chooses a creature with Choose and places it with SpawnAt, which works only
 * while the gravity gun is in hand. A weapon is therefore chosen after the spawning, and the first
 * test goes back to the gravity gun before its next round. The state of the weapon is read from
 * the inventory, and set against what the fire button shows.
 */
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "player/health/PlayerHealth.h"
#include "player/tools/PlayerDragging.h"
#include "player/weapons/PlayerWeaponInventory.h"
#include "player/weapons/WeaponBehaviour.h"
#include "support/Playtest.h"
#include "support/ReportedEvents.h"

namespace {

using namespace platform;
using creatures::CreatedObjectHealth;
using player::PlayerHealth;
using player::PlayerWeaponInventory;
using support::Playtest;

/// Enough to buy the rifle; the other two locks have been opened on an earlier day.
void SaveProgress(const support::TempFolder& /*dataFolder*/, Preferences& saved) {
    saved.SetInt("PlayerMoney", 250);
    saved.SetInt("Cellgrenade-launcherunlocked", 1);
    saved.SetInt("RewardsWatchedRocket Launcher", 2);
}

// The tab comes before the cell, which is looked for by the entry's name: \"brawler\" is tapped as
// \"brawlerCell\".
void Choose(Playtest& game, std::string_view tab, std::string_view entry) {
    game.Tap("CatalogueButton");
    game.Tap(tab);
    game.Tap(fmt::format("{}Cell", entry));
    game.Wait(0.8F);
}

/// With the gravity gun in hand and a creature chosen.
Ref<CreatedObjectHealth> SpawnAt(Playtest& game, const Vec3& point) {
    // The newest is taken to be the last that FindAll gives. It is returned as a Ref, so that a
    // caller can wait for the body to be gone.
    game.AimAt(point);
    game.Tap("ShootButton");
    game.Wait(1);
    return game.FindAll<CreatedObjectHealth>().back();
}

// Kills the enemy with one long press and follows the gun through its reload. The weapon to be
// watched must already be in hand, since it is looked up once, at the start.
void ShootDown(Playtest& game, const Ref<CreatedObjectHealth>& enemy, std::string_view gun) {
    const player::WeaponBehaviour& weapon = *game.Find<PlayerWeaponInventory>().CurrentWeapon();
    game.AimAt(enemy->Object());
    support::HeldFinger trigger = game.Hold("ShootButton");
    // Any loss of health counts as a hit, and the picture follows five steps later.
    game.WaitUntil("a hit", [&] { return enemy->CurrentHealth() < enemy->StartHealth(); });
    game.Step(5);
    game.Screenshot(fmt::format("gunfight-{}", gun));
    game.WaitUntil("the kill", [&] { return enemy->IsDeadFlag(); });

    // The finger stays down after the kill, so that whatever is left in the clip is fired off and
    // the reload begins by itself.
    game.WaitUntil("an empty clip", [&] { return weapon.IsReload(); });
    // One step lets the screen follow the weapon's state before the button is looked at.
    game.Step();
    EXPECT_FALSE(game.IsShown("ShootButton"));
    // Lifted during the reload, so that no finger rests on the button when it is shown again,
    // which is the sign that the reload is over.
    trigger.Lift();
    game.WaitUntil("the reload", [&] { return game.IsShown("ShootButton"); });
}

TEST(Playthrough, Gunfight) {
    Playtest game({.scene = "Meadow", .prepare = SaveProgress});
    const auto& inventory = game.Find<PlayerWeaponInventory>();
    const auto& health = game.Find<PlayerHealth>();
    // A copy taken before any harm, while health itself is a reference and gives the present value
    // at each later call.
    const float fullHealth = health.Health();
    Choose(game, "CreaturesTab", "brawler");
    const Vec3 start = game.Player().Position();

    for (const std::string_view gun : {"pistol", "submachine-gun", "rifle", "grenade-launcher", "rocket-launcher"}) {
        SCOPED_TRACE(gun);
        // Placed before the gun is chosen, as the gun in hand would fire instead of spawning.
        const auto enemy = SpawnAt(game, start + kForward * 9.0F);
        Choose(game, "WeaponsTab", gun);
        ASSERT_EQ(inventory.CurrentWeapon()->WeaponSO()->Name(), gun);
        ShootDown(game, enemy, gun);
        game.WaitUntil("the body to go", [&] { return !enemy; });
        // One tap has to lead from whichever gun was chosen back to the default weapon, or the
        // next round could not spawn its enemy.
        game.Tap("PrevButton");
        ASSERT_TRUE(inventory.IsDefaultWeapon());
    }
    // The grenades and rockets burst about 9 away, and must not have touched the player.
    EXPECT_EQ(health.Health(), fullHealth);

    // A rocket at one's own feet hurts, and the next one kills. On the seam between two pieces of ground each would
    // blast twice.
    game.WalkTo(start + kForward * 2.0F);
    game.Tap("NextButton");
    // The player now stands at about 2 ahead of the start, so this point is 1 to the side and 1.5
    // further on, some 1.8 away.
    game.AimAt(start + Vec3(1, 0, 3.5F));
    game.Wait(0.5F);
    game.Tap("ShootButton");
    game.WaitUntil("the blast", [&] { return health.Health() < fullHealth; });
    game.Wait(0.15F);
    // Had the first rocket killed, the wait for death below would pass without a second one.
    ASSERT_FALSE(health.IsDead());
    game.Screenshot("gunfight-hurt");
    game.WaitUntil("the reload", [&] { return game.IsShown("ShootButton"); });
    game.Tap("ShootButton");
    game.WaitUntil("the player's death", [&] { return health.IsDead(); });
    game.Wait(1.5F);
    EXPECT_FALSE(game.CanTap("ShootButton"));
    game.ExpectTidyScreen();
    game.Screenshot("gunfight-death");

    game.Tap("RestartButton");
    game.Wait(1);
    EXPECT_EQ(health.Health(), fullHealth);
    // The player had walked 2 away, ten times the tolerance, so standing here means being put back
    // at the start.
    EXPECT_THAT(game.Player().Position(), support::IsNear(start, 0.2F));
    // Only the presence of these two is asked for; other events, and the order, do not matter.
    EXPECT_THAT(support::ReportedEvents(game.DataFolder().Path()),
                testing::IsSupersetOf({"Dead whatCount=1", "Respawn whatCount=1"}));
}

TEST(Playthrough, AHandWeaponFiresWhileSomethingIsCarried) {
    Playtest game({.scene = "Meadow"});
    const auto& inventory = game.Find<PlayerWeaponInventory>();
    Choose(game, "CreaturesTab", "brawler");
    const Vec3 start = game.Player().Position();
    const auto carried = SpawnAt(game, start + Vec3(0, 0, 5));
    // Both are placed while the gravity gun is still in hand. This one stands aside and further
    // off, so the pistol can be aimed past the one that is carried.
    const auto enemy = SpawnAt(game, start + Vec3(3, 0, 9));
    Choose(game, "WeaponsTab", "pistol");
    game.AimAt(carried->Object());
    game.PressKey("E");
    ASSERT_TRUE(game.Find<player::PlayerDragging>().IsDragging());

    const player::WeaponBehaviour& pistol = *inventory.CurrentWeapon();
    game.AimAt(enemy->Object());
    game.Step(2);
    EXPECT_TRUE(game.IsShown("ShootButton"));
    game.Screenshot("carrying-with-a-pistol");
    {
        // The block ends the life of the held finger before the wait for the reload, where
        // ShootDown calls Lift.
        support::HeldFinger trigger = game.Hold("ShootButton");
        game.WaitUntil("an empty clip", [&] { return pistol.IsReload(); });
        game.Step();
        EXPECT_FALSE(game.IsShown("ShootButton"));
    }
    game.WaitUntil("the reload", [&] { return game.IsShown("ShootButton"); });
    EXPECT_LT(enemy->CurrentHealth(), enemy->StartHealth());

    // The gravity gun keeps its hands to the carrying.
    game.Tap("PrevButton");
    game.Step(2);
    EXPECT_FALSE(game.IsShown("ShootButton"));
    game.PressKey("E");
    game.Step(2);
    EXPECT_TRUE(game.IsShown("ShootButton"));
}

TEST(Playthrough, CarryingACreatureIntoAFight) {
    Playtest game({.scene = "Meadow"});
    Choose(game, "CreaturesTab", "brawler");
    const Vec3 start = game.Player().Position();
    const auto blue = SpawnAt(game, start + Vec3(-3, 0, 7));
    game.AimAt(blue->Object());
    game.PressKey("1");
    const auto red = SpawnAt(game, start + Vec3(4, 0, 8));
    game.AimAt(red->Object());
    game.PressKey("2");

    // The aim is still on red from the choice of its side, so it is red that is picked up; the
    // second press lets it go.
    game.PressKey("E");
    game.AimAt(start + Vec3(0, 1.2F, 7));
    EXPECT_FALSE(game.IsShown("ShootButton"));
    game.Screenshot("carrying");
    game.PressKey("E");
    game.Wait(1);
    // Red was placed 4 to the side, so being within 0.5 of the middle shows that it was carried
    // there.
    EXPECT_NEAR(red->Object().Position().x, start.x, 0.5F);

    game.PressKey("T");
    game.PressKey("G");
    game.WaitUntil("a blow", [&] { return red->CurrentHealth() < red->StartHealth(); });
    game.AimAt(red->Object());
    game.ExpectTidyScreen();
    game.Screenshot("on-foot-fight");
}

}
