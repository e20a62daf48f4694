/*
 * Drives cars with held keys, frame by frame, and checks how they move, sound, shift and run over
 * creatures. Each driving test boards or parks a car in its own Garage, holds keys, runs the
 * simulation and then reads position, speed or sounds. Keys stay down from one Hold to the next,
 * so the order of steps matters. The Gearbox test needs no scene and calls Shift directly.
 */
#include "creatures/health/CreatedObjectHealth.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "support/Dummies.h"
#include "vehicles/Garage.h"
#include "vehicles/car/Gearbox.h"
#include "vehicles/car/JSInputController.h"

namespace support {
namespace {

using model::CreatedObject;
using model::CreatedObjectType;

/// Runs on, and gives the most that the vehicle leans meanwhile.
float WorstTilt(Garage& garage, const SceneObject& vehicle, float seconds) {
    float worst = 0;
    for (float time = 0; time < seconds; time += Garage::kFrame) {
        garage.Step();
        worst = std::max(worst, TiltOf(vehicle));
    }
    return worst;
}

class EveryCar : public testing::TestWithParam<std::string> {
protected:
    Garage garage;
};

// GoogleTest builds the test's name from what the lambda gives, so names in kCars must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryCar, testing::ValuesIn(kCars), [](const auto& info) { return info.param; });

TEST_P(EveryCar, BumpsAloudIntoAWallButNotOnTheWayThere) {
    garage.Build("{position: [0, 2, 30], components: [BoxCollider: {size: [20, 4, 2]}]}");
    const SceneObject& car = garage.ParkAndBoard(GetParam());
    garage.Hold({"W"});
    ASSERT_TRUE(garage.RunUntil([&] { return garage.CountPlaying("sounds/impacts/bump") > 0; }, 6));
    // The wall's near face is at 30 - 2 / 2 = 29, so a bump heard before 25 came from the ride
    // there.
    EXPECT_GT(car.Position().z, 25);
}

TEST_P(EveryCar, Reaches15Within5SecondsAndCornersThereWithoutRollingOver) {
    const SceneObject& car = garage.ParkAndBoard(GetParam());
    garage.Hold({"W"});
    ASSERT_TRUE(garage.RunUntil([&] { return SpeedOf(car) >= 15; }, 5));
    EXPECT_NEAR(car.Position().x, 0, 0.1F) << "the driver does not pull it aside";

    garage.Hold({"W", "D"});
    EXPECT_LT(WorstTilt(garage, car, 1.5F), 10);
    EXPECT_GT(DeltaAngle(0, car.EulerAngles().y), 60);
    // W is in both lists and so stays down: the car swings from right to left under power.
    garage.Hold({"W", "A"});
    EXPECT_LT(WorstTilt(garage, car, 3), 10);
}

TEST_P(EveryCar, JumpsARampLandsStopsAndReverses) {
    garage.Build("{position: [0, 1, 40], components: [MeshCollider: {shape: Wedge, size: [8, 2, 6]}]}");
    const SceneObject& car = garage.ParkAndBoard(GetParam());
    garage.Hold({"W"});
    // The wedge is 2 high and ends at 40 + 6 / 2 = 43, so a car above 2.5 and beyond 43 is in the
    // air.
    ASSERT_TRUE(garage.RunUntil([&] { return car.Position().y > 2.5F && car.Position().z > 43; }, 6));
    EXPECT_LT(WorstTilt(garage, car, 3), 30);
    EXPECT_NEAR(car.Position().y, 0, 0.15F);

    garage.Hold({"Space"});
    EXPECT_TRUE(garage.RunUntil([&] { return std::abs(SpeedOf(car)) < 0.05F; }, 2));
    garage.HoldFor({"S"}, 1);
    EXPECT_LT(SpeedOf(car), -5);
    // HoldFor has let go of S, so no key is down while the car, still rolling backward at more
    // than 5, has 1.2 seconds to slow.
    garage.Run(1.2F);
    EXPECT_GT(SpeedOf(car), -0.5F) << "rolling backward unasked is damped";
}

TEST_P(EveryCar, KeepsItsSpeedThroughACrowd) {
    const SceneObject& car = garage.ParkAndBoard(GetParam(), {0, 0, -25});
    std::vector<Ref<CreatedObject>> crowd;
    for (const float z : {8, 11, 14, 17}) crowd.emplace_back(garage.Spawn("catalogue/creatures/brawler", {0, 0, z}));
    garage.Hold({"W"});
    ASSERT_TRUE(garage.RunUntil([&] { return car.Position().z > 5; }));
    // Taken 3 short of the first creature and compared beyond the last one at 17: a car that came
    // at 20 must still do more than 18.
    const float before = SpeedOf(car);

    ASSERT_TRUE(garage.RunUntil([&] { return car.Position().z > 20; }));
    EXPECT_GT(SpeedOf(car), 0.9F * before);
    for (const auto& creature : crowd) EXPECT_TRUE(creature->Health->IsDeadFlag());
}

TEST(Car, RunsOverByKindAndSpeed) {
    struct Case {
        CreatedObjectType kind;
        float speed;
        bool dies;
    };
    for (const auto& [kind, speed, dies] :
         {Case{CreatedObjectType::Entity, 2, true}, Case{CreatedObjectType::Entity2D, 2, false},
          Case{CreatedObjectType::Entity2D, 8, true}, Case{CreatedObjectType::Boss, 8, false}}) {
        SCOPED_TRACE(fmt::format("kind {} at {}", static_cast<int>(kind), speed));
        Garage garage;
        const SceneObject& car = garage.Park("runabout");
        const CreatedObject& victim = garage.Spawn(Dummy{.kind = kind, .speed = 0}.Entry(), {0, 0, 4});
        garage.Run(0.5F);
        // Nobody drives this car, so the condition also sets its velocity anew, lest friction or
        // the contact itself slow it below the speed under test. Speed is captured by copy because
        // not every compiler lets a lambda capture a structured binding by reference.
        ASSERT_TRUE(garage.RunUntil([&, speed = speed] {
            car.Require<RigidBody>().SetVelocity(kForward * speed);
            return car.Position().z > 3;
        }));
        EXPECT_EQ(victim.Health->IsDeadFlag(), dies);
    }
}

TEST(Car, StandsBrakedOnceLeftYetStillKills) {
    Garage garage;
    SceneObject& car = garage.ParkAndBoard("runabout");
    garage.Hold({"W"});
    garage.Run(0.6F);
    // W stays down while V is pressed, so the car is left under way; Leave would let go of W
    // first.
    garage.HoldFor({"W", "V"}, 0.1F);
    garage.Run(1);
    EXPECT_NEAR(SpeedOf(car), 0, 0.01F);

    const CreatedObject& walker = garage.Spawn(Dummy{}.Entry(), car.Position() + Vec3(4, 0, 0));
    garage.Run(0.5F);
    EXPECT_FALSE(walker.Health->IsDeadFlag());
    // At 4 to the side the walker lived; at 1 it must die, although the car is standing.
    walker.Object().SetPosition(car.Position() + Vec3(1, 0, 0));
    garage.Run(0.1F);
    EXPECT_TRUE(walker.Health->IsDeadFlag());

    garage.Board(car);
    garage.HoldFor({"W"}, 1);
    EXPECT_GT(SpeedOf(car), 5);
}

TEST(Car, InputPrefersBackwardAndLeftAndSteersSmoothly) {
    Garage garage;
    const SceneObject& car = garage.ParkAndBoard("runabout");
    const auto& input = garage.Get<vehicles::JSInputController>();
    garage.Hold({"W", "S", "A", "D"});
    garage.Run(0.1F);
    EXPECT_EQ(input.GetVerticalInput(), -1);
    EXPECT_THAT(input.GetHorizontalInput(), testing::AllOf(testing::Lt(-0.1F), testing::Gt(-0.9F)));
    garage.Run(0.5F);
    EXPECT_EQ(input.GetHorizontalInput(), -1);

    // A wheel steered left swings its right-hand axis toward +z by the sine of the angle, so 0.3
    // asks for about 17 degrees.
    EXPECT_GT((car.Find("FrontLeftTyre")->LocalRotation() * kRight).z, 0.3F) << "the visible wheel steers left";
    EXPECT_LT(car.Find("FrontLeft")->Require<WheelCollider>().MotorTorque, 0);
    EXPECT_EQ(car.Find("RearLeft")->Require<WheelCollider>().MotorTorque, 0) << "it has front-wheel drive";
}

TEST(Car, EngineStartsAtTheFirstMoveForwardAndNeverStops) {
    constexpr std::string_view kStart = "sounds/vehicles/engine-start";
    constexpr std::string_view kLoop = "sounds/vehicles/engine-small";
    Garage garage;
    const SceneObject& car = garage.ParkAndBoard("runabout");
    garage.HoldFor({"S"}, 0.5F);
    garage.Run(3);
    EXPECT_EQ(garage.CountPlaying(kStart) + garage.CountPlaying(kLoop), 0);

    garage.Hold({"W"});
    garage.Run(0.3F);
    EXPECT_EQ(garage.CountPlaying(kStart), 1);
    garage.Run(1.5F);
    EXPECT_EQ(garage.CountPlaying(kLoop), 0);
    garage.Run(5);
    // At 20 m/s, which is 72 km/h, half is 36 and the expected pitch 0.5 + 1.5 * 0.36 = 1.04.
    const float halfKmh = SpeedOf(car) * 3.6F / 2;
    EXPECT_NEAR(car.Find("Engine")->Require<AudioSource>().Pitch, 0.5F + 1.5F * halfKmh / 100, 0.01F);

    garage.Leave();
    garage.Run(3);
    EXPECT_EQ(garage.CountPlaying(kLoop), 1);
    EXPECT_EQ(garage.CountPlaying(kStart), 0);
}

TEST(Gearbox, ShiftsOneGearAtATimeAndStaysInItsTable) {
    vehicles::Gearbox gearbox({.ratios = {3, 2, 1}, .shiftThreshold = 5000, .stopSpeedThreshold = 1});
    struct Step {
        float rpm;
        float speedValue;
        float ratio;
    };
    // The gear carries over from step to step, so their order counts. 9000 rpm goes up one gear,
    // but stays in the last. At speed 1, equal to the threshold, low rpm keeps the gear; at 0.5 it
    // drops by one. -9000 rpm drops too, since its sign counts.
    for (const Step& step : {Step{1600, 50, 3},
                             {9000, 50, 2},
                             {2400, 50, 2},
                             {9000, 50, 1},
                             {9000, 50, 1},
                             {10, 1, 1},
                             {10, 0.5F, 2},
                             {-9000, -50, 3},
                             {0, 0, 3}}) {
        gearbox.Shift(step.rpm, step.speedValue);
        EXPECT_EQ(gearbox.Ratio(), step.ratio) << step.rpm << " rpm at " << step.speedValue;
    }
}

}
}
