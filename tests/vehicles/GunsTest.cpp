/*
 * Fires the guns of the tank and the aircraft through their on-screen buttons and checks who
 * shoots, when and in which direction. Each test boards a vehicle, clicks, runs a moment and then
 * examines the projectiles in the scene. Reloading takes simulated time, so the waits between
 * boarding, clicking and checking are part of what is tested.
 */
#include "creatures/health/CreatedObjectHealth.h"
#include "platform/device/Input.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "vehicles/Garage.h"
#include "vehicles/tank/TankTurretController.h"

namespace support {
namespace {

// Touch down, move and lift each get a frame of their own, so that the game can see them one after
// another.
void DragFinger(Garage& garage, const Vec2& pixels) {
    const Vec2 start{640, 400};
    auto& input = garage->Get<Input>();
    input.ReportFingerDown(0, start);
    garage.Step();
    input.ReportFingerMove(0, start + pixels);
    garage.Step();
    input.ReportFingerUp(0);
    garage.Step();
}

TEST(VehicleGun, OnlyTheBoardedOneFiresOnceAClickAndOnlyWhenLoaded) {
    for (const auto& [name, buttonName] : {std::pair("thumper", "TankFireButton"), {"hopper", "AircraftFireButton"}}) {
        SCOPED_TRACE(name);
        Garage garage;
        const auto& button = garage.Part(buttonName).Require<Button>();
        garage.ParkAndBoard(name, {-15, 0, 0});
        garage.Run(2);
        garage.Leave();
        SceneObject& second = garage.ParkAndBoard(name, {15, 0, 0});
        // With the first ride this makes three boardings of the second vehicle, and one of the
        // other before. A button still bound to an earlier ride would show below as an extra shot,
        // or as one from x = -15.
        for (int again = 0; again < 2; ++again) {
            garage.Leave();
            garage.Board(second);
        }

        garage.Run(0.3F);
        garage.Click(buttonName);
        EXPECT_THAT(garage.Projectiles(), testing::IsEmpty()) << "boarding starts a reload";
        EXPECT_FALSE(button.Interactable);
        EXPECT_THAT(button.GetImage().FillAmount, testing::AllOf(testing::Gt(0.2F), testing::Lt(0.6F)));

        garage.Run(1);
        EXPECT_TRUE(button.Interactable);
        EXPECT_EQ(button.GetImage().FillAmount, 1);
        garage.Click(buttonName);
        // This click falls into the reload begun by the one before, so it must add no projectile.
        garage.Click(buttonName);
        ASSERT_EQ(garage.Projectiles().size(), 1);
        EXPECT_NEAR(garage.Projectiles()[0]->Position().x, 15, 1.5F);
        // The name is a plain character pointer here; the std::string makes this compare the text,
        // not the addresses.
        EXPECT_EQ(
            garage.CountPlaying(name == std::string("thumper") ? "sounds/weapons/cannon" : "sounds/weapons/rocket"), 1);
    }
}

TEST(VehicleGun, RocketsLeaveAlongTheNoseAndSpareTheirOwnAircraft) {
    for (const std::string& name : kAircraft) {
        SCOPED_TRACE(name);
        Garage garage;
        const SceneObject& aircraft = garage.ParkAndBoard(name);
        auto& health = aircraft.Require<creatures::CreatedObjectHealth>();
        health.SetUpHealth({.StartHealth = 100});  // little enough for a hit to show
        garage.HoldFor({"Space"}, 4);
        garage.Hold({"S", "D"});
        garage.Run(0.5F);
        // Taken before the click, because S and D stay down and the aircraft may have turned
        // further by the time the rocket is checked.
        const Vec3 nose = aircraft.Forward();
        garage.Click("AircraftFireButton");
        garage.Run(0.3F);
        ASSERT_EQ(garage.Projectiles().size(), 1);
        EXPECT_THAT(garage.Projectiles()[0]->Forward(), IsNear(nose, 0.01F));
        EXPECT_EQ(health.CurrentHealth(), health.StartHealth());
    }
}

TEST(Tank, TurretFollowsADragOnlyWhileDrivenAndShellsLeaveAlongTheBarrel) {
    Garage garage;
    SceneObject& tank = garage.Park("thumper");
    const SceneObject& barrel = *tank.Require<vehicles::TankTurretController>().Turret;
    DragFinger(garage, {300, 100});
    EXPECT_THAT(barrel.Forward(), IsNear(kForward, 0.01F));

    garage.Board(tank);
    garage.HoldFor({"W", "A"}, 1.5F);
    garage.HoldFor({"Space"}, 1);
    DragFinger(garage, {300, 100});
    // The conjugate of a unit rotation is its inverse, so this is the barrel's direction as seen
    // from the hull, with x to the right and y up. For a hull turned 90 degrees left, a barrel
    // along the world's +z gives (1, 0, 0).
    const Vec3 aim = glm::conjugate(tank.Rotation()) * barrel.Forward();
    EXPECT_GT(aim.x, 0.5F);
    EXPECT_GT(aim.y, 0.1F);

    auto& health = tank.Require<creatures::CreatedObjectHealth>();
    health.SetUpHealth({.StartHealth = 100});  // little enough for a hit to show
    garage.Click("TankFireButton");
    garage.Run(0.3F);
    ASSERT_EQ(garage.Projectiles().size(), 1);
    // Comparing positions, not just headings, also shows that the shell flies on the line of the
    // barrel and not beside it.
    EXPECT_THAT(Normalized(garage.Projectiles()[0]->Position() - barrel.Position()), IsNear(barrel.Forward(), 0.01F));
    EXPECT_EQ(health.CurrentHealth(), health.StartHealth());

    garage.Leave();
    DragFinger(garage, {300, 100});
    // The same drag that moved the turret before must now leave it where it was, relative to the
    // hull.
    EXPECT_THAT(glm::conjugate(tank.Rotation()) * barrel.Forward(), IsNear(aim));
}

}
}
