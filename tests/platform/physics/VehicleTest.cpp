/*
 * Builds a four-wheeled car on the fixture's ground and checks how it stands, drives, climbs,
 * brakes and passes through a figure. Tests set torques and steering on the wheels, run the world,
 * then read the body's motion. Controls keep their values until set again, so the brakes here work
 * against a motor that is still on.
 */
#include "platform/navigation/NavAgent.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/WheelCollider.h"

namespace support {
namespace {

using testing::ElementsAre;

class WheeledBody : public PhysicsFixture {
protected:
    void SetAll(float WheelCollider::*control, float value) {
        for (WheelCollider* wheel : wheels) wheel->*control = value;
    }

    SceneObject& car = world.Build(R"(
        name: Car
        components:
          - RigidBody: {mass: 1200, interpolation: Interpolate}
          - BoxCollider: {size: [1.8, 0.8, 4], center: [0, 0.8, 0]}
        children:
          - {position: [-0.9, 0.4, 1.3], components: [WheelCollider: {}]}
          - {position: [0.9, 0.4, 1.3], components: [WheelCollider: {}]}
          - {position: [-0.9, 0.4, -1.3], components: [WheelCollider: {}]}
          - {position: [0.9, 0.4, -1.3], components: [WheelCollider: {}]})");
    RigidBody& body = car.Require<RigidBody>();
    // Members are initialised in the order they are declared, so the car must come before the two
    // lookups made on it.
    std::vector<WheelCollider*> wheels = car.GetComponentsInChildren<WheelCollider>();
};

TEST_F(WheeledBody, ScalesInAndStandsOnItsWheelsAtAnySize) {
    // The coin lies right under the second wheel, which must sink through this trigger to the
    // ground rather than stand on it.
    Place("Coin", {0.9F, 0, 1.3F}, "SphereCollider: {trigger: true, radius: 0.3}");
    // Frames -3 to 0 are clamped to a scale of 0, so the car takes four steps without any size
    // before it grows by a thirtieth a step.
    for (int frame = -3; frame <= 30; ++frame) {
        car.SetLocalScale(Vec3(Clamp01(static_cast<float>(frame) / 30)));
        body.SetCenterOfMass({0, 0.4F, 0});
        world.Step();
    }
    for (const float scale : {1.0F, 2.0F, 0.5F}) {
        car.SetLocalScale(Vec3(scale));
        world.Run(3);
        EXPECT_THAT(car.Position(), IsNear(Vec3(0), 0.03F)) << scale;
        EXPECT_THAT(wheels[1]->WorldPosition(), IsNear(Vec3(0.9F, 0.4F, 1.3F) * scale, 0.03F)) << scale;
        EXPECT_NEAR(wheels[0]->Rpm(), 0, 0.1F);
    }
}

TEST_F(WheeledBody, DrivesSteersAndBrakesAgainstItsMotor) {
    SetAll(&WheelCollider::MotorTorque, 400);
    world.Run(4);
    // Four wheels of 400 at a radius of 0.4 push with 4000, which gives 1200 of mass an
    // acceleration of 3.33, or 13.3 after four seconds.
    EXPECT_NEAR(body.Velocity().z, 13.3F, 0.5F);
    EXPECT_NEAR(wheels[0]->Rpm(), body.Velocity().z / 0.4F / (2 * kPi) * 60, 5);

    wheels[0]->SteerAngle = wheels[1]->SteerAngle = 30;
    EXPECT_TRUE(world.RunUntil([&] { return car.Forward().x > 0.95F; }, 3));
    EXPECT_GT(car.Up().y, 0.98F);

    SetAll(&WheelCollider::BrakeTorque, 1500);
    world.Run(4);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(0), 0.05F));
}

TEST_F(WheeledBody, ClimbsARampAndStaysOnItWhenBraked) {
    const Quat slope = FromEuler({-20, 0, 0});
    ground.SetPositionAndRotation(slope * -kUp, slope);
    car.SetRotation(slope);
    SetAll(&WheelCollider::MotorTorque, 500);
    world.Run(4);
    EXPECT_GT(car.Position().y, 1.5F);

    SetAll(&WheelCollider::BrakeTorque, 1500);
    world.Run(2);
    // Measured after two seconds of braking, so that what follows shows creeping down the slope
    // and not the stopping distance.
    const Vec3 parked = car.Position();
    world.Run(5);
    EXPECT_THAT(car.Position(), IsNear(parked, 0.03F));
}

TEST_F(WheeledBody, CarriesItsDriverThroughAnAgentAndReportsTheContact) {
    RigidBody& driver = Figure("Driver", {0.9F, 0, 1.3F});
    driver.SetConstraints(RigidBodyConstraints::FreezeAll);
    driver.Object().SetParent(&car);
    Place("Surface", Vec3(0), "NavSurface: {size: [40, 10, 40]}");
    RigidBody& agent = Figure("Agent", {-0.9F, 0, 10});
    agent.Object().AddComponent<NavAgent>();
    auto& probe = car.AddComponent<PhysicsProbe>();

    SetAll(&WheelCollider::MotorTorque, 400);
    world.Run(4);
    EXPECT_THAT(probe.Met, ElementsAre("hit Agent"));
    // This is the speed of a free run: the car has gone about 27 units, past the agent at 10,
    // without being slowed by it or by its own driver.
    EXPECT_THAT(body.Velocity(), IsNear({0, 0, 13.3F}, 0.5F));
    EXPECT_THAT(driver.Object().LocalPosition(), IsNear({0.9F, 0, 1.3F}));
    EXPECT_THAT(agent.Position(), IsNear({-0.9F, 0, 10}, 0.1F));
}

}
}
