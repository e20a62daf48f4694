/*
 * Flies the game's aircraft with held keys and checks where they end up. Garage parks an aircraft,
 * boards it and moves time on, while the tests read positions, angles and speeds. Many expected
 * values come from the aircraft's own settings, so tuning those moves the expectations along. The
 * last test flies one course twice with different skids and compares the two ends.
 */
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/render/FollowCamera.h"
#include "vehicles/Garage.h"

namespace support {
namespace {

const model::HelicopterSettings& SettingsOf(const SceneObject& aircraft) {
    return aircraft.Require<model::CreatedObject>().CurrentObjectData->HelicopterSettings;
}

/// Units a second over the ground, measured over the next tenth of a second.
float GroundSpeed(Garage& garage, const SceneObject& aircraft) {
    const Vec3 from = aircraft.Position();
    garage.Run(0.1F);
    return glm::length(Flattened(aircraft.Position() - from)) / 0.1F;
}

TEST(Helicopter, HoversWhereItIsSentEvenAfterScrapingTheGround) {
    Garage garage;
    const SceneObject& helicopter = garage.ParkAndBoard("hopper");
    garage.HoldFor({"W", "D"}, 1);
    EXPECT_GT(helicopter.Position().y, -0.05F);
    const float low = helicopter.Position().y;
    garage.HoldFor({"Space"}, 2);
    // Two seconds of climbing at UpForce units a second, counted from wherever the scrape left it.
    EXPECT_NEAR(helicopter.Position().y - low, 2 * SettingsOf(helicopter).UpForce, 0.3F);

    const Vec3 spot = helicopter.Position();
    const float heading = helicopter.EulerAngles().y;
    // Both height keys together cancel out, so the helicopter should stay at the spot just noted.
    garage.HoldFor({"Space", "C"}, 1);
    float sway = 0;
    for (int frame = 0; frame < 300; ++frame) {
        garage.Step();
        sway = std::max(sway, TiltOf(helicopter));
    }
    EXPECT_THAT(helicopter.Position(), IsNear(spot, 0.02F));
    EXPECT_NEAR(DeltaAngle(heading, helicopter.EulerAngles().y), 0, 0.2F);
    // The lower bound shows that it really sways while hovering; the upper one keeps that gentle.
    EXPECT_THAT(sway, testing::AllOf(testing::Gt(1), testing::Lt(3)));
}

TEST(Helicopter, LeansIntoItsFlightAndStopsAtAWall) {
    Garage garage;
    // The wall is 40 high and centred at 20, so it stands on the ground. Its near face is at z =
    // 39.75.
    garage.Build("{position: [0, 20, 40], components: [BoxCollider: {size: [200, 40, 0.5]}]}");
    const SceneObject& helicopter = garage.ParkAndBoard("hornet");
    garage.HoldFor({"Space"}, 2);
    garage.Hold({"W"});
    garage.Run(1);
    EXPECT_NEAR(helicopter.EulerAngles().x, SettingsOf(helicopter).RollMultiplier, 0.5F);
    garage.Run(2);
    EXPECT_LT(helicopter.Position().z, 38);

    garage.Hold({"D"});
    garage.Run(1);
    EXPECT_LT(helicopter.Right().y, -0.2F) << "it banks to the right";
    // After one second of turning, the heading equals AngleSpeed in degrees, give or take the time
    // to get going.
    EXPECT_NEAR(DeltaAngle(0, helicopter.EulerAngles().y), SettingsOf(helicopter).AngleSpeed, 15);
}

TEST(Aircraft, FallsStraightDownWhenLeft) {
    for (const std::string& name : kAircraft) {
        SCOPED_TRACE(name);
        Garage garage;
        const SceneObject& aircraft = garage.ParkAndBoard(name);
        garage.HoldFor({"Space", "D"}, 2);
        garage.Run(1.5F);
        garage.Leave();
        const Vec3 left = aircraft.Position();
        // Without some height there would be no fall to test.
        ASSERT_GT(left.y, 2);
        garage.Run(4);
        // It must land beneath the point where it was left; speed kept from the flight would carry
        // it further.
        EXPECT_THAT(aircraft.Position(), IsNear(Flattened(left), 0.25F));
        EXPECT_NEAR(garage.Body().Position().y, 0, 0.1F);
    }
}

TEST(Aircraft, CameraBacksOffByTheScaleOnlyOnce) {
    Garage garage;
    SceneObject& helicopter = garage.Park("hopper");
    const auto& rig = *helicopter.GetComponentInChildren<FollowCamera>(Search::IncludeInactive);
    const float fromTemplate = rig.followOffset.z;
    // The repeated 1 shows that the offset is worked out from the template's value each time.
    // Subtracting from the last result would give 2 less on the second boarding and 5 less on the
    // fourth.
    for (const float scale : {1, 1, 2, 1}) {
        helicopter.SetLocalScale(Vec3(scale));
        garage.Board(helicopter);
        EXPECT_EQ(rig.followOffset.z, fromTemplate - scale);
        garage.Leave();
    }
}

TEST(Plane, ThrottleOpensWithClimbAndClosesTwiceAsFastWithoutIt) {
    Garage garage;
    // Parked far back to have room for the take-off run.
    SceneObject& plane = garage.ParkAndBoard("skylark", {0, 0, -100});
    const model::HelicopterSettings& settings = SettingsOf(plane);
    const auto throttle = [&] { return GroundSpeed(garage, plane) / settings.MaxSpeed; };
    EXPECT_NEAR(throttle(), 0, 0.01F);

    garage.Hold({"Space"});
    garage.Run(1);
    // The speed is an average over the tenth after the first second, so it belongs to 1.05
    // seconds. While climbing, the throttle opens at the difference of the two multipliers.
    EXPECT_NEAR(throttle(), 1.05F * (settings.ForwardForceMultiplier - settings.BackwardForceMultiplier), 0.03F);
    garage.Run(2);
    EXPECT_NEAR(throttle(), settings.MaxForwardForce, 0.02F);
    EXPECT_GT(plane.Position().y, 5) << "it has taken off";

    garage.HoldFor({}, 3);
    const float coasting = throttle();
    // Without climb the throttle closes at twice the backward multiplier. The 3.1 seconds are the
    // three of coasting plus the tenth spent measuring.
    EXPECT_NEAR(coasting, settings.MaxForwardForce - 3.1F * 2 * settings.BackwardForceMultiplier, 0.03F);

    garage.Leave();
    garage.Run(5);
    garage.Board(plane);
    garage.HoldFor({"Space"}, 0.1F);
    EXPECT_NEAR(throttle(), coasting, 0.08F) << "the throttle stays as it was left";
    garage.Run(10);
    EXPECT_NEAR(throttle(), 0, 0.01F);
}

// Where a flight ended, how the aircraft was turned, and in how many frames its hull was at the
// ground.
struct Course {
    Vec3 end;
    Quat rotation;
    int framesOnTheGround = 0;
};

/// Flies it down onto the ground, along it and back up, turning, with both height buttons held for a while, so that
/// the physics keeps its speed. With `slipping`, its hull has the grip of its skids at rest and none once they slide.
Course FlyAlongTheGround(std::string_view name, bool slipping) {
    // Declared before the garage, so it outlives the hull that is given its address.
    PhysicMaterial slippingSkids;
    Garage garage;
    SceneObject& aircraft = garage.Park(name);
    auto& hull = aircraft.Require<BoxCollider>();
    if (slipping) {
        // Static friction and the way of combining are copied, so that the two flights differ in
        // sliding friction alone.
        slippingSkids.staticFriction = hull.Material().staticFriction;
        slippingSkids.dynamicFriction = 0;
        slippingSkids.frictionCombine = hull.Material().frictionCombine;
        hull.SetMaterial(&slippingSkids);
    }
    garage.Board(aircraft);
    Course course;
    // Five legs of 60 frames each, 300 in all. The fourth holds both height keys while it moves
    // and turns.
    const std::vector<std::vector<std::string>> legs{
        {"W", "D"}, {"Space"}, {"W", "C"}, {"W", "D", "Space", "C"}, {"S", "A"}};
    for (const std::vector<std::string>& keys : legs) {
        garage.Hold(keys);
        for (int frame = 0; frame < 60; ++frame) {
            garage.Step();
            // Counts a frame when the lowest point of the hull is less than 2 centimetres above
            // the ground.
            if (hull.FurthestPoint(-kUp).value().y < 0.02F) ++course.framesOnTheGround;
        }
    }
    garage.Hold({});
    course.end = aircraft.Position();
    course.rotation = aircraft.Rotation();
    return course;
}

// Its skids grip once they slide, so that it comes to rest when it is let go on the ground. Piloted, it is moved and
// its speed is set: where it scrapes along the ground, that grip must leave its course as it was.
TEST(Aircraft, FliesTheSameCourseAlongTheGroundAsOnSkidsThatSlipOnceTheySlide) {
    for (const std::string& name : kAircraft) {
        SCOPED_TRACE(name);
        const Course gripping = FlyAlongTheGround(name, false);
        const Course slipped = FlyAlongTheGround(name, true);
        // These two checks keep the comparison from passing on flights that hardly touched the
        // ground or hardly moved.
        EXPECT_GT(gripping.framesOnTheGround, 60) << "it scraped along the ground for less than a second";
        EXPECT_GT(glm::length(Flattened(gripping.end)), 5) << "it went nowhere";
        EXPECT_THAT(gripping.end, IsNear(slipped.end, 0.01F));
        // A quaternion and its negative are the same rotation, so a dot product of -1 counts as
        // equal too.
        EXPECT_NEAR(std::abs(glm::dot(gripping.rotation, slipped.rotation)), 1, 1e-5F);
    }
}

}
}
