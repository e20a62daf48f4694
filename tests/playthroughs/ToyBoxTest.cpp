#include "creatures/CreatedEntityObjectMovement.h"
#include "creatures/ExplosiveBarrel.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "platform/device/Input.h"
#include "player/portals/Portal.h"
#include "support/Playtest.h"
#include "support/ReportedEvents.h"

namespace support {
namespace {

using model::CreatedObject;
using testing::Contains;

void Choose(Playtest& game, std::string_view tab, std::string_view entry) {
    game.Tap("CatalogueButton");
    game.Tap(fmt::format("{}Tab", tab));
    game.Tap(fmt::format("{}Cell", entry));
    game.Wait(1);
}

void FireAt(Playtest& game, const Vec3& point) {
    game.AimAt(point);
    game.Tap("ShootButton");
    game.Wait(1);
}

CreatedObject& SpawnAt(Playtest& game, const Vec3& point) {
    FireAt(game, point);
    return *game.FindAll<CreatedObject>().back();
}

Vec3 ViewHeading(Playtest& game) { return Normalized(Flattened(game.Find("MainCamera").Forward())); }

TEST(Playthrough, Building) {
    Playtest game({.scene = "Meadow"});
    Choose(game, "Props", "wooden-ramp");
    SceneObject& ramp = SpawnAt(game, {0, 0, 6}).Object();

    game.AimAt(ramp.Position() + Vec3(0, 0.5F, 1));
    game.Tap("DragButton");
    for (int press = 0; press < 2; ++press) {
        game.Tap("RotateYButton");
        game.Tap("BiggerButton");
    }
    game.AimAt({0, 0, 7});
    game.ExpectTidyScreen();
    game.Screenshot("carrying");
    game.Tap("DragButton");
    game.Wait(0.2F);
    EXPECT_THAT(ramp.Forward(), IsNear(AngleAxis(30, kUp) * kForward, 0.02F));
    EXPECT_THAT(ramp.Scale(), IsNear(Vec3(1.5F), 0.01F));

    game.WalkTo(ramp.Position() - ramp.Forward() * 2.5F);
    game.WalkTo(ramp.Position() + ramp.Forward() * 7.0F);
    EXPECT_GT(game.Player().Position().y, 2.3F);

    game.PlacePlayer({-8, 0.1F, 6});
    Choose(game, "Props", "barrel");
    for (const float x : {-8.0F, -11.5F, -15.0F, -18.5F}) SpawnAt(game, {x, 0, 19});
    ASSERT_EQ(game.FindAll<creatures::ExplosiveBarrel>().size(), 4);
    Choose(game, "Creatures", "brawler");
    const auto victim = SpawnAt(game, {-21, 0, 19}).Health;
    Choose(game, "Weapons", "pistol");
    game.AimAt({-8, 0.8F, 19});
    game.Screenshot("barrels");
    game.Tap("ShootButton");
    game.WaitUntil(
        "the barrels are gone", [&] { return game.FindAll<creatures::ExplosiveBarrel>().empty(); }, 1);
    EXPECT_TRUE(victim->IsDeadFlag());
    game.AimAt({-12, 3, 19});
    game.Wait(0.1F);
    game.Screenshot("blast");
    game.Wait(0.5F);
    game.Screenshot("blast-smoke");
}

TEST(Playthrough, Portals) {
    Playtest game({.scene = "Meadow"});
    const auto& pair = game.Find<player::Portal>();
    const SceneObject& player = game.Player();
    Choose(game, "Weapons", "portal-gun");
    FireAt(game, {-2, 0, 8});
    FireAt(game, {12, 0, 14});
    ASSERT_THAT(pair.PortalA()->Position(), IsNear({-2, 0, 8}, 0.3F));
    ASSERT_THAT(pair.PortalB()->Position(), IsNear({12, 0, 14}, 0.5F));
    game.AimAt({2, 1.6F, 8});
    game.Screenshot("portals");

    const auto walkThrough = [&](const SceneObject& entrance, const SceneObject& exit, const Vec3& wayOut) {
        game.AimAt(entrance.Position() + kUp * 1.6F);
        HeldFinger stick = game.PushJoystick({0, 1});
        game.WaitUntil("the player comes out", [&] { return glm::distance(player.Position(), exit.Position()) < 2; });
        // The view turns with the player for the length of the turn; from the next frame the look field, back on,
        // points it the way out.
        game.WaitUntil(
            "the turn is over", [&] { return game.Find("LookField").IsActive(); }, 0.2F);
        game.Step();
        for (int frame = 0; frame < 20; ++frame) {
            ASSERT_THAT(ViewHeading(game), IsNear(wayOut, 0.03F)) << "frame " << frame;
            game.Step();
        }
        stick.Lift();
        game.Wait(2);
        EXPECT_THAT(player.Position(), IsNear(exit.Position() + wayOut * 3.5F, 1));
    };
    game.WalkTo({-1, 0, 4.5F});
    game.AimAt(pair.PortalA()->Position() + kUp * 1.6F);
    game.Screenshot("portal-view");
    walkThrough(*pair.PortalA(), *pair.PortalB(), Normalized({-12, 0, -14}));
    game.Screenshot("portal-arrival");
    walkThrough(*pair.PortalB(), *pair.PortalA(), Normalized({2, 0, -8}));

    game.PlacePlayer({0, 0.1F, 14});
    game.AimAt(pair.PortalA()->Position() + kUp * 1.6F);
    game.Screenshot("portal-back");
}

TEST(Playthrough, Possession) {
    Playtest game({.scene = "Meadow"});
    const SceneObject& player = game.Player();
    Choose(game, "Creatures", "brawler");
    const Ref<CreatedObject> victim = SpawnAt(game, {4, 0, 18});
    CreatedObject& hero = SpawnAt(game, {0, 0, 7});

    game.AimAt(hero.Object());
    const float health = hero.Health->StartHealth();
    const float speed = hero.Movement->GetValue();
    game.Tap("TuneButton");
    for (int press = 0; press < 3; ++press) {
        for (const char* plus : {"HealthRow/Plus", "DamageRow/Plus", "SpeedRow/Plus"}) game.Tap(plus);
    }
    game.Wait(0.3F);
    game.ExpectTidyScreen();
    game.Screenshot("tuning");
    EXPECT_GT(hero.Health->StartHealth(), health);
    game.Tap("TuningMenu/Close");

    game.Tap("TakeControlButton");
    game.Wait(0.3F);
    EXPECT_FALSE(player.IsActive());
    const Vec3 start = hero.Object().Position();
    HeldFinger stick = game.PushJoystick({0, 1});
    game.Wait(1);
    EXPECT_THAT(hero.Object().Position(), IsNear(start + kForward * (speed + 1.5F), 0.6F));
    EXPECT_NEAR(hero.Object().Position().y, 0, 0.15F);
    stick.Lift();

    const auto toVictim = [&] { return victim->Object().Position() - hero.Object().Position(); };
    const float turn = DeltaAngle(hero.Object().EulerAngles().y, ToEuler(LookRotation(toVictim())).y);
    game.Drag("ControlLookField", {turn * 5, 0});
    HeldFinger charge = game.PushJoystick({0, 1});
    game.WaitUntil("the victim is in reach", [&] { return glm::length(toVictim()) < 1.6F; });
    charge.Lift();
    for (int blow = 0; blow < 40 && !victim->Health->IsDeadFlag(); ++blow) {
        game.Tap("StrikeButton");
        game.Wait(0.3F);
        if (blow == 0) game.Screenshot("control");
    }
    ASSERT_TRUE(victim->Health->IsDeadFlag());
    game.ExpectTidyScreen();

    game.Tap("LetGoButton");
    game.Wait(0.5F);
    EXPECT_THAT(player.Position(), IsNear(hero.Object().Position(), 5));
    game.Screenshot("control-released");
    game.WalkTo({-6, 0, 8});
    game.HoldFor("JetpackButton", 0.5F);
    EXPECT_GT(player.Position().y, 2);
    game.Wait(1);
    EXPECT_THAT(SpawnAt(game, {-10, 0, 14}).Object().Position(), IsNear({-10, 0, 14}, 0.6F));

    const auto events = ReportedEvents(game.DataFolder().Path());
    EXPECT_THAT(events, Contains("CheatMenu Action=Open").Times(1));
    EXPECT_THAT(events, Contains("GetControlOnEnemy Action=GotControl").Times(1));
}

TEST(Playthrough, Workshop) {
    Playtest game({.scene = "Workshop"});
    const SceneObject& tester = game.Find("Tester");
    game.Wait(1);
    game.Screenshot("workshop");
    EXPECT_TRUE(game.Get<Input>().IsPointerCaptured());

    game.PressKey("Space", 0.4F);
    EXPECT_GT(tester.Position().y, 0.8F);
    game.Wait(1);

    game.PressKey("W", 1.8F);
    EXPECT_THAT(tester.Position(), IsNear({12, 0, 2.6F}, 1));

    game.Get<Input>().ReportMouseMove({0, 0}, {150, 5000});
    game.Wait(0.5F);
    EXPECT_NEAR(tester.EulerAngles().y, 30, 0.5F);
    EXPECT_THAT(game.Find("Eyes").Forward(), IsNear(kUp, 0.01F));
}

}
}
