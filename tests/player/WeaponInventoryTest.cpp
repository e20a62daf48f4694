/*
 * Drives the player's weapon inventory through its buttons and direct calls, using a small test
 * weapon with a three-shot clip. The gravity gun is the default weapon, and a chosen weapon joins
 * it in the holder, where a later one takes its place. Tests draw the popgun, hold fire for a
 * measured time, then count projectiles in the scene, so the expected numbers follow from the
 * popgun's settings.
 */
#include "player/PlayerBehaviour.h"
#include "player/weapons/projectiles/WeaponProjectile.h"
#include "support/ArmedPlayer.h"

namespace player {
namespace {

class WeaponInventoryTest : public testing::Test {
protected:
    // Counts shots that still exist, inactive ones included, so the figures within a test are
    // running totals.
    size_t Shots() { return game->Scenes().Active().FindComponents<WeaponProjectile>(Search::IncludeInactive).size(); }
    size_t Held() { return game.Part("WeaponHolder").Children().size(); }

    void Draw() {
        game.Choose(popgun);
        game.Run(0.3F);
    }

    // Must stay declared before inventory and popgun, whose initialisers use it.
    support::ArmedPlayer game;
    PlayerWeaponInventory& inventory = game.Get<PlayerWeaponInventory>();
    // Changing the pace of 0.2, the clip of 3 or the reload of 1 shifts the hold times and shot
    // counts throughout these tests.
    const model::CreatedObject_SO& popgun = game.Entry(R"(
        modelName: Popgun
        createdObjectType: Weapon
        model: models/weapons/pistol
        WeaponSettings: {Projectile: catalogue/projectiles/bullet, TimeBetweenShots: 0.2, ClipCapacity: 3, ReloadTime: 1,
                         ProjectileSpeed: 50, WeaponOffset: [0, 0.1, 0]})");
};

TEST_F(WeaponInventoryTest, HeldFireKeepsThePaceEmptiesTheClipAndNeedsANewPressAfterTheReload) {
    Draw();
    // Shots leave at 0 and 0.2 seconds, which makes two. The next hold fires the last one in the
    // clip and starts the reload.
    game.HoldFire(0.3F);
    EXPECT_EQ(Shots(), 2);
    game.HoldFire(0.5F);
    EXPECT_EQ(Shots(), 3);
    EXPECT_FALSE(game.Shows("ShootButton"));
    // A direct call skips the hidden button, and must still fire nothing during a reload.
    inventory.TriggerShoot();

    // Held past the end of the one-second reload, yet the total stays at 3, since fire held from
    // before does not resume. The following hold is a new press and empties the full clip, giving
    // 6.
    game.HoldFire(1.5F);
    EXPECT_EQ(Shots(), 3);
    EXPECT_TRUE(game.Shows("ShootButton"));
    game.HoldFire(1);
    EXPECT_EQ(Shots(), 6);
}

TEST_F(WeaponInventoryTest, TheHandKicksSinksForTheReloadAndComesBackToRest) {
    const SceneObject& hand = game.Part("Hand");
    const Vec3 rest = hand.LocalPosition();
    Draw();
    game.HoldFire(0.05F);
    EXPECT_LT(hand.LocalPosition().z, rest.z - 0.01F);
    // Long enough to fire the two remaining shots and catch the hand lowered in mid-reload.
    game.HoldFire(0.8F);
    EXPECT_LT(hand.LocalPosition().y, rest.y - 0.03F);
    game.Run(1.5F);
    EXPECT_THAT(hand.LocalPosition(), support::IsNear(rest, 0.001F));
}

TEST_F(WeaponInventoryTest, AWeaponTakenDuringARideFiresAfterIt) {
    // Stands in for the ride: the weapon is chosen while the player's components are off.
    PlayerBehaviour::Instance->DisableComponents();
    Draw();
    PlayerBehaviour::Instance->EnableComponents();
    game.Run(0.3F);
    game.HoldFire(0.05F);
    EXPECT_EQ(Shots(), 1);
}

TEST_F(WeaponInventoryTest, AReloadWaitsWhileTheWeaponIsPutAway) {
    Draw();
    game.HoldFire(0.6F);
    game.Click("NextButton");
    // Twice the reload time, but the popgun is put away, so it must still be reloading when it
    // comes back.
    game.Run(2);
    EXPECT_TRUE(inventory.IsDefaultWeapon());
    EXPECT_TRUE(game.Shows("ShootButton"));

    game.Click("PrevButton");
    EXPECT_TRUE(inventory.CurrentWeapon()->IsReload());
    EXPECT_FALSE(game.Shows("WeaponHolder/GravityGun"));
}

TEST_F(WeaponInventoryTest, ASecondWeaponLeavesNothingOfTheFirst) {
    EXPECT_FALSE(game.Shows("PrevButton"));
    Draw();
    const size_t objects = game->ObjectCount();
    // A Ref turns false once its object is destroyed, which a plain reference could not show.
    const Ref<WeaponBehaviour> first = inventory.CurrentWeapon();
    Draw();

    EXPECT_FALSE(first);
    EXPECT_EQ(game->ObjectCount(), objects);
    EXPECT_TRUE(game.Shows("PrevButton"));
    const SceneObject& root = *game.Part("WeaponHolder").Children().back();
    EXPECT_THAT(root.LocalPosition(), support::IsNear({0, 0.1F, 0}));
    EXPECT_EQ(inventory.CurrentWeapon()->Object().GetLayer(), game.Part("WeaponHolder").GetLayer());
}

TEST_F(WeaponInventoryTest, ACreatureOrTheGravityGunsOwnEntryBringsTheGravityGunBack) {
    for (const auto* entry : {&game.Dummy(), &game.Entry("catalogue/weapons/gravity-gun")}) {
        Draw();
        EXPECT_FALSE(inventory.IsDefaultWeapon());
        game.Choose(*entry);
        game.Step();
        EXPECT_TRUE(inventory.IsDefaultWeapon());
        // The popgun stays in the holder beside the gravity gun, and drawing it again in the
        // second round replaces it without adding a third.
        EXPECT_EQ(Held(), 2);
    }
}

TEST_F(WeaponInventoryTest, ALocalWeaponReplacesTheOnlyOneAndFiresAtItsOwnPace) {
    inventory.AddWeaponLocally(popgun);
    inventory.AddWeaponLocally(popgun);
    for (int frame = 0; frame < 30; ++frame) {
        // Asked for a shot on each of 30 frames, the weapon itself must hold the rate down to two.
        inventory.TriggerShoot();
        game.Step();
    }
    // Unlike a chosen weapon, one added locally does not leave the gravity gun in the holder.
    EXPECT_EQ(Held(), 1);
    EXPECT_FALSE(inventory.IsDefaultWeapon());
    EXPECT_EQ(Shots(), 2);
}

}
}
