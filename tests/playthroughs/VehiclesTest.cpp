/*
 * Plays the vehicles through the touch controls, as a finger on the screen would. Each test starts
 * Town from the same saved progress, lets Spawn shoot its vehicles and creatures out of the
 * catalogue, and takes the seat with Board before holding pedals or pushing the stick. The strip
 * supplies the numbers: it runs along +x, which is a heading of 90 degrees, so turns are measured
 * against 90.
 */
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "platform/physics/RigidBody.h"
#include "player/weapons/projectiles/WeaponProjectile.h"
#include "support/Playtest.h"
#include "vehicles/Garage.h"
#include "vehicles/tank/TankTurretController.h"

namespace support {
namespace {

using model::CreatedObject;

/// The west end of Town's airstrip, which runs along +x.
const Vec3 kStripStart{-74, 0, -37};

// The keys are put together from the entry's name, such as "Cellsundaeunlocked" and
// "RewardsWatchedStomper", so the spelling and case of each name matter.
PlaytestOptions TownWithEverythingEarned() {
    return {.scene = "Town", .prepare = [](const TempFolder&, Preferences& saved) {
                saved.SetInt("PlayerMoney", 1000);
                for (const char* timed : {"sundae", "skylark"}) saved.SetInt(fmt::format("Cell{}unlocked", timed), 1);
                for (const char* gated : {"Stomper", "Hornet"}) saved.SetInt(fmt::format("RewardsWatched{}", gated), 2);
            }};
}

/// Chooses an entry in the catalogue, and shoots it onto the ground at `point`.
CreatedObject& Spawn(Playtest& game, std::string_view tab, std::string_view entry, Vec3 point) {
    game.Tap("CatalogueButton");
    game.Tap(tab);
    game.Tap(fmt::format("{}Cell", entry));
    game.Wait(0.5F);
    game.AimAt(point);
    game.HoldFor("ShootButton", 0.1F);
    game.Wait(1);
    for (CreatedObject* spawned : game.FindAll<CreatedObject>()) {
        // Other objects may be about already, so only one with catalogue data and less than 2 from
        // the aimed point counts. Points for two spawns should therefore lie well apart.
        if (spawned->CurrentObjectData != nullptr && glm::distance(spawned->Object().Position(), point) < 2)
            return *spawned;
    }
    game.Fail(fmt::format("no {} has appeared", entry));
}

void Board(Playtest& game, const SceneObject& vehicle, std::string_view button) {
    game.AimAt(vehicle);
    game.Tap(button);
    game.Wait(0.2F);
    // Boarding puts the player beneath the vehicle in the scene tree. ASSERT_TRUE needs a void
    // function and on failure leaves Board alone, not the test that called it.
    ASSERT_TRUE(game.Player().IsUnder(vehicle));
    game.ExpectTidyScreen();
}

TEST(Playthrough, Driving) {
    Playtest game(TownWithEverythingEarned());
    game.PlacePlayer(kStripStart);
    // The creature comes first and the car after it, 15 nearer on the same line. The other way
    // round, the car would stand between the player and the point aimed at.
    const Ref<CreatedObject> walker = Spawn(game, "CreaturesTab", "brawler", kStripStart + Vec3(22, 0, 0));
    const SceneObject& car = Spawn(game, "CarsTab", "runabout", kStripStart + Vec3(7, 0, 0)).Object();
    Board(game, car, "EnterCarButton");

    HeldFinger pedal = game.Hold("AccelerateButton");
    game.WaitUntil(
        "the creature is run over", [&] { return walker->Health->IsDeadFlag(); }, 3);
    game.Wait(0.2F);
    game.Screenshot("run-over");
    game.WaitUntil(
        "it does 15", [&] { return SpeedOf(car) >= 15; }, 3);
    game.HoldFor("SteerRightButton", 0.25F);
    game.Wait(0.2F);
    // A right turn raises the heading: at 100 degrees the difference is 10, which passes. The turn
    // is measured before steering back left.
    EXPECT_GT(DeltaAngle(90, car.EulerAngles().y), 8);
    game.HoldFor("SteerLeftButton", 0.3F);
    // The pedal has been down through the run-over and both turns. It has to come up before the
    // brakes are tried alone.
    pedal.Lift();
    game.HoldFor("BrakesButton", 1.5F);
    EXPECT_NEAR(SpeedOf(car), 0, 0.1F);

    game.Tap("LeaveCarButton");
    // The camp is 10 behind wherever the car stopped, and back on the line of the strip. A car at
    // x = -30 gives a camp at x = -40, the tank at -47 and the creature at -62.
    const Vec3 camp = {car.Position().x - 10, 0, kStripStart.z};
    game.WalkTo(camp);

    // From the tank the creature is 15 along and 5 to the side, about 18 degrees off the line from
    // camp to tank.
    const Ref<CreatedObject> target = Spawn(game, "CreaturesTab", "brawler", camp + Vec3(-22, 0, -5));
    const SceneObject& tank = Spawn(game, "CarsTab", "thumper", camp + Vec3(-7, 0, 0)).Object();
    Board(game, tank, "EnterCarButton");
    const SceneObject& barrel = *tank.Require<vehicles::TankTurretController>().Turret;
    HeldFinger aim = game.Hold("TurretField");
    // The condition steers as well as tests: every call measures the error afresh and drags the
    // finger by it, so the aim closes in without knowing how far a drag turns the turret.
    game.WaitUntil("the barrel is on the target", [&] {
        const Vec3 wanted = ToEuler(LookRotation(target->Object().Position() + kUp - barrel.Position()));
        // The second difference is taken the other way round, to flip the sign of the pitch. With
        // the barrel at yaw 250 and pitch 0, and 252 and 3 wanted, the finger moves by (2, -3).
        const Vec2 miss{DeltaAngle(barrel.EulerAngles().y, wanted.y), DeltaAngle(wanted.x, barrel.EulerAngles().x)};
        aim.MoveBy(miss);
        return glm::length(miss) < 0.2F;
    });
    aim.Lift();
    game.Wait(1);
    game.Tap("TankFireButton");
    game.WaitUntil(
        "the shell kills", [&] { return target->Health->IsDeadFlag(); }, 1);
    game.Wait(0.1F);
    game.Screenshot("tank-shell");
}

TEST(Playthrough, Flying) {
    for (const char* entry : {"hopper", "skylark"}) {
        SCOPED_TRACE(entry);
        Playtest game(TownWithEverythingEarned());
        game.PlacePlayer(kStripStart);
        const SceneObject& aircraft = Spawn(game, "CarsTab", entry, kStripStart + Vec3(8, 0, 0)).Object();
        Board(game, aircraft, "EnterAircraftButton");
        game.HoldFor("ClimbButton", 2.5F);
        EXPECT_GT(aircraft.Position().y, 5);

        HeldFinger stick = game.PushJoystick({-1, 0});
        game.Wait(0.3F);
        stick.Lift();
        // A left turn lowers the heading, so it must have dropped below 70.
        EXPECT_LT(DeltaAngle(90, aircraft.EulerAngles().y), -20);
        game.Tap("AircraftFireButton");
        // Counted straight after the tap, before the shot has time to hit something and go.
        EXPECT_EQ(game.FindAll<player::WeaponProjectile>().size(), 1);
        game.Wait(0.2F);
        game.Screenshot(fmt::format("{}-firing", entry));

        HeldFinger back = game.PushJoystick({1, 0});
        game.Wait(0.3F);
        back.Lift();
        game.HoldFor("DescendButton", 1);
        game.Tap("LeaveAircraftButton");
        game.Wait(3);
        // One second of descent need not reach the ground. The empty aircraft has three more to
        // come down, and must still be fit to board and climb again below.
        EXPECT_LT(aircraft.Position().y, 0.5F);

        Board(game, aircraft, "EnterAircraftButton");
        game.HoldFor("ClimbButton", 1);
        EXPECT_GT(aircraft.Position().y, 2);
    }
}

TEST(Playthrough, EveryVehicleGoesUpMainStreet) {
    for (const std::string_view entry :
         {"runabout", "sundae", "racer", "stomper", "hopper", "hornet", "thumper", "skylark", "comet"}) {
        SCOPED_TRACE(entry);
        Playtest game(TownWithEverythingEarned());
        const SceneObject& vehicle = Spawn(game, "CarsTab", entry, {0, 0, 8}).Object();
        const bool flies = std::ranges::count(kAircraft, entry) > 0;
        Board(game, vehicle, flies ? "EnterAircraftButton" : "EnterCarButton");

        const HeldFinger go = game.Hold(flies ? "ClimbButton" : "AccelerateButton");
        // Declared outside the `if`, so that the finger stays on the stick until the vehicle is
        // under way. The entries without a stick must get there on `go` alone.
        std::optional<HeldFinger> stick;
        if (entry == "hopper" || entry == "hornet") stick.emplace(game.PushJoystick({0, 1}));
        // From z = 8 this is 18 further, so the vehicle must average at least 6 a second from
        // standing.
        game.WaitUntil(
            "it is under way", [&] { return vehicle.Position().z > 26; }, 3);
        game.Screenshot(fmt::format("ride-{}", entry));
    }
}

}
}
