/*
 * Tests getting into and out of vehicles, and what a ride does to the player, the cameras and the
 * buttons. Tests on the parameterized fixture run once for each vehicle name, wheeled or flying;
 * the others pick particular vehicles. Most go through the garage's buttons and held keys as a
 * player would, then read the object tree. While riding, the player's body is a child of the
 * vehicle, and after leaving it has no parent. A few raise a button's event or call a vehicle
 * directly, to put two actions into one frame or to pass another rider.
 */
#include "creatures/IDamageble.h"
#include "model/CreatedObjectsCollection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/widgets/Button.h"
#include "player/PlayerBehaviour.h"
#include "player/health/PlayerHealth.h"
#include "player/movement/PlayerMovement.h"
#include "vehicles/Garage.h"
#include "vehicles/aircraft/HelicopterMovement.h"
#include "vehicles/aircraft/PlayerHelicopter_UI.h"
#include "vehicles/car/JSInputController.h"
#include "vehicles/car/JsVehicleController.h"

namespace support {
namespace {

bool IsInsideSomething(Garage& garage) {
    // The sphere's centre is one unit above the body's position and its radius is 0.44, so its
    // lowest point is 0.56 up and the floor underfoot does not count. Colliders on the body's own
    // object are left out.
    const auto touched = garage->Get<Physics>().OverlapSphere(garage.Body().Position() + kUp, 0.44F);
    return std::ranges::any_of(touched, [&](const auto& collider) { return &collider->Object() != &garage.Body(); });
}

void ExpectWalks(Garage& garage) {
    const Vec3 from = garage.Body().Position();
    garage.HoldFor({"A"}, 0.5F);
    // The height is left out, so that falling does not pass for walking.
    EXPECT_GT(glm::length(Flattened(garage.Body().Position() - from)), 2);
}

class EveryVehicle : public testing::TestWithParam<std::string> {
protected:
    // Looked up in the list of aircraft, so a vehicle added there gets the flying expectations
    // without a change here.
    bool Flies() const { return std::ranges::count(kAircraft, GetParam()) > 0; }

    Garage garage;
};

// GoogleTest takes the vehicle name as part of the test name, so it may hold only letters, digits
// and underscores.
const auto kNameOfCase = [](const auto& info) { return info.param; };
INSTANTIATE_TEST_SUITE_P(Wheeled, EveryVehicle, testing::ValuesIn(kWheeled), kNameOfCase);
INSTANTIATE_TEST_SUITE_P(Flying, EveryVehicle, testing::ValuesIn(kAircraft), kNameOfCase);

TEST_P(EveryVehicle, ScalesInWithoutAHopAndIsDeletedWithoutATrace) {
    // Counted before spawning, to show at the end that deleting leaves no object behind.
    const size_t objectsBefore = garage->ObjectCount();
    const SceneObject& vehicle = garage.SpawnVehicle(GetParam());
    for (int frame = 0; frame < 120; ++frame) {
        garage.Step();
        // Checked in every frame, since a hop while it grows would be over by the end of the two
        // seconds.
        ASSERT_THAT(vehicle.Position(), IsNear(Vec3(0), 0.06F)) << "frame " << frame;
        ASSERT_LT(TiltOf(vehicle), 1);
    }
    // The vehicle must not have been placed under another created object.
    EXPECT_EQ(vehicle.Parent()->Parent()->GetComponent<model::CreatedObject>(), nullptr);
    EXPECT_EQ(garage.Registry().CreatedStaticObject().back(), vehicle.GetComponent<model::CreatedObject>());

    vehicle.Require<creatures::IDamageble>().TakeDamage(1e5F, nullptr, nullptr);  // no shelling costs it its hull
    // The delete button acts on what is aimed at, so the crosshair is put on the vehicle standing
    // at the origin.
    garage.AimAt(kUp * 1.1F);
    garage.Click("DeleteButton");
    garage.Run(2);  // until the puff has gone too
    EXPECT_EQ(garage->ObjectCount(), objectsBefore);
}

TEST_P(EveryVehicle, SwapsViewAndControlsForARideAndLeavesThePlayerBesideIt) {
    SceneObject& vehicle = garage.Park(GetParam());
    const auto& camera = vehicle.Find("RideCamera")->Require<Camera>();
    // The second ride shows that leaving put everything back and that boarding again adds nothing
    // twice, such as another camera on the stack.
    for (int ride = 0; ride < 2; ++ride) {
        garage.Board(vehicle);
        garage.Run(1);
        EXPECT_THAT(Flattened(vehicle.Position()), IsNear(Vec3(0), 0.1F)) << "the rider does not disturb it";
        EXPECT_TRUE(camera.IsDrawing());
        EXPECT_EQ(camera.stack.size(), 1);
        // The player's own camera must not draw beside the ride's, so there is no main camera
        // during a ride.
        EXPECT_EQ(Camera::Main(*garage), nullptr);
        EXPECT_FALSE(garage.Shows("OnFoot"));
        EXPECT_EQ(garage.Shows("FlightPanel"), Flies());
        EXPECT_EQ(garage.Shows("DrivingPanel"), !Flies());
        // The player's model stays visible in an aircraft and is hidden in a wheeled vehicle.
        EXPECT_EQ(garage.Shows("PlayerModel"), Flies());
        EXPECT_EQ(garage.Shows("TankFireButton"), GetParam() == "thumper");

        garage.Leave();
        EXPECT_FALSE(IsInsideSomething(garage));
        // Gives the player time to drop to the ground before the height is read.
        garage.Run(1);
        EXPECT_NEAR(garage.Body().Position().y, 0, 0.1F);
        EXPECT_LT(glm::distance(garage.Body().Position(), vehicle.Position()), 4);
        EXPECT_FALSE(camera.IsDrawing());
        EXPECT_TRUE(garage.Shows("OnFoot") && garage.Shows("PlayerModel"));
        EXPECT_FALSE(garage.Shows("FlightPanel") || garage.Shows("DrivingPanel"));
    }
    ExpectWalks(garage);
}

// Frames and physics steps differ in length, so without interpolation every sixth frame would stand still.
TEST_P(EveryVehicle, CameraGlides) {
    const SceneObject& vehicle = garage.ParkAndBoard(GetParam());
    const SceneObject& camera = *vehicle.Find("RideCamera");
    const bool isPlane = vehicle.Require<model::CreatedObject>().GetType() == model::CreatedObjectType::Plane;
    garage.HoldFor({"Space"}, 2);
    // A plane's throttle opens with climb, so it needs Space to move forward; the others move with
    // W. The turn makes the camera follow a curve.
    garage.Hold({isPlane ? "Space" : "W", "D"});
    garage.Run(1.5F);

    std::vector<Vec3> path;
    for (int frame = 0; frame < 60; ++frame) {
        garage.Step();
        path.push_back(camera.Position());
    }
    // Two strides need three positions, so the comparison starts at index 2. Each stride may
    // differ from the one before by a tenth of its length; a frame that stood still would differ
    // by all of it.
    for (size_t i = 2; i < path.size(); ++i) {
        const Vec3 stride = path[i - 1] - path[i - 2];
        ASSERT_THAT(path[i] - path[i - 1], IsNear(stride, 0.1F * glm::length(stride))) << "frame " << i;
    }
}

TEST_P(EveryVehicle, StillWorksAfterBeingCarriedTurnedAndScaled) {
    SceneObject& vehicle = garage.Park(GetParam());
    // The same vehicle goes through both scales, so the second round starts from whatever the
    // first one left.
    for (const float scale : {0.6F, 3.0F}) {
        SCOPED_TRACE(scale);
        garage.Approach(vehicle);
        garage.Click("DragButton");
        garage.Run(0.2F);
        // Carrying makes the vehicle a child of the player, the reverse of riding. It cannot be
        // entered meanwhile.
        ASSERT_TRUE(vehicle.IsUnder(garage.Body()));
        EXPECT_FALSE(garage.Shows("EnterCarButton") || garage.Shows("EnterAircraftButton"));
        vehicle.SetLocalScale(Vec3(scale));
        // Turned by a quarter and tipped by 10 degrees, so that it has to settle after being put
        // down.
        vehicle.SetRotation(FromEuler({0, 90, 10}));
        garage.Click("DragButton");
        garage.Run(3);

        garage.Board(vehicle);
        const Vec3 from = vehicle.Position();
        const Vec3 ahead = vehicle.Forward();
        garage.HoldFor(Flies() ? std::vector<std::string>{"W", "Space"} : std::vector<std::string>{"W"}, 2);
        // Measured along the direction it faced at the start, so drifting sideways or rising does
        // not count.
        EXPECT_GT(glm::dot(vehicle.Position() - from, ahead), 8);
        garage.HoldFor({Flies() ? "C" : "Space"}, 3);
        garage.Leave();
        garage.Run(3);
        EXPECT_FALSE(IsInsideSomething(garage));
        // The player was a child of a vehicle scaled to 0.6 or 3, and must not keep any of that
        // scale.
        EXPECT_EQ(garage.Body().Scale(), Vec3(1));
        EXPECT_LT(TiltOf(garage.Body()), 0.1F);
    }
}

TEST(Boarding, LetsThePlayerOutWhereThereIsRoom) {
    Garage garage;
    SceneObject& car = garage.ParkAndBoard("runabout");
    // A thin wall just left of the car, 4 high and 8 long. It blocks that side, so the player has
    // to come out on the right.
    garage.Build("{position: [-1.25, 2, 0], components: [BoxCollider: {size: [0.1, 4, 8]}]}");
    garage.Leave();
    EXPECT_GT(garage.Body().Position().x, 1) << "not through the wall";

    garage.Board(car);
    // Lays the car on its side. The check after a second makes sure that it has not righted
    // itself, as leaving an upright car would prove nothing here.
    car.SetPositionAndRotation({10, 1.2F, 0}, FromEuler({0, 0, 90}));
    garage.Run(1);
    ASSERT_GT(TiltOf(car), 60);
    garage.Leave();
    EXPECT_FALSE(IsInsideSomething(garage));
    EXPECT_GT(garage.Body().Position().y, 0);
    EXPECT_LT(TiltOf(garage.Body()), 0.1F);
}

TEST(Boarding, OffersOnlyTheVehicleInTheCrosshair) {
    Garage garage;
    SceneObject& car = garage.Park("runabout", {-3, 0, -4});
    garage.Park("hopper", {3, 0, -4});
    // A child of the car, so its position is relative: it floats at (-3, 4, -4) in the world,
    // clear of the car's body.
    garage.Build("{layer: Vehicle, position: [0, 4, 0], components: [BoxCollider]}", &car);
    const auto offeredAt = [&](const Vec3& point) {
        garage.AimAt(point);
        // The buttons follow the aim over the next frames, so they are read after two steps. The
        // pair holds the car button, then the aircraft button.
        garage.Step(2);
        return std::pair(garage.Shows("EnterCarButton"), garage.Shows("EnterAircraftButton"));
    };
    EXPECT_EQ(offeredAt({-3, 1, -4}), std::pair(true, false));
    EXPECT_EQ(offeredAt({-3, 4, -4}), std::pair(true, false)) << "a part of the car keeps it";
    EXPECT_EQ(offeredAt({3, 1, -4}), std::pair(false, true));
    EXPECT_EQ(offeredAt({0, 9, -4}), std::pair(false, false));

    garage.Board(car);
    garage.AimAt({3, 1, -4});
    garage.Step(2);
    // Reads the button's own flag, so that a hidden parent cannot make the check pass.
    EXPECT_FALSE(garage.Part("EnterAircraftButton").IsActiveSelf());
}

/// A rider let off a vehicle is left turned as the ride turned it, and is its own size again, though the vehicle was
/// still growing in when it was boarded. The turn is read as the leave button's click lets the rider off: the player's
/// body straightens itself on its next frame.
TEST(Boarding, ARiderLetOffIsTurnedAsItRodeAndItsOwnSize) {
    struct Case {
        const char* name;
        const char* enter;
        const char* leave;
        std::vector<std::string> turn;  // the keys held during the ride
    };
    // The car needs W as well, for it turns only while it rolls; the helicopter turns on the spot.
    for (const Case& row : {Case{"runabout", "EnterCarButton", "LeaveCarButton", {"W", "D"}},
                            Case{"hopper", "EnterAircraftButton", "LeaveAircraftButton", {"D"}}}) {
        SCOPED_TRACE(row.name);
        Garage garage;
        SceneObject& vehicle = garage.SpawnVehicle(row.name);
        garage.Approach(vehicle);
        // Makes sure that boarding happens while the vehicle is still growing, which is the case
        // that could spoil the rider's size.
        ASSERT_LT(vehicle.Scale().x, 0.99F);
        const float headingOnFoot = garage.Body().EulerAngles().y;
        const float vehicleHeading = vehicle.EulerAngles().y;
        garage.Click(row.enter);
        ASSERT_TRUE(garage.Body().IsUnder(vehicle));
        garage.HoldFor(row.turn, 2);
        garage.Run(0.5F);
        // Both turns are differences of headings, taken the short way round, so the rider may have
        // faced any direction when boarding.
        const float turned = DeltaAngle(vehicleHeading, vehicle.EulerAngles().y);
        ASSERT_GT(std::abs(turned), 45) << "the ride turned it";

        garage.Part(row.leave).Require<Button>().OnClick.Raise();
        ASSERT_EQ(garage.Body().Parent(), nullptr);
        EXPECT_NEAR(DeltaAngle(headingOnFoot, garage.Body().EulerAngles().y), turned, 1);
        EXPECT_THAT(garage.Body().Scale(), IsNear(Vec3(1)));
    }
}

TEST(Boarding, AVehicleThatWasPickedUpInTheSameFrameIsNotBoarded) {
    Garage garage;
    SceneObject& car = garage.Park("runabout");
    garage.Approach(car);
    // Raising the event runs the pick-up without a frame passing, so the enter button is still
    // there for the click that follows. Boarding now would make the player a child of a car that
    // is already the player's child.
    garage.Part("DragButton").Require<Button>().OnClick.Raise();
    garage.Click("EnterCarButton");
    EXPECT_TRUE(car.IsUnder(garage.Body()));
    EXPECT_FALSE(garage.Shows("DrivingPanel"));
}

TEST(Boarding, ADeleteThatEndsAfterBoardingSparesTheVehicle) {
    for (const auto& [name, button] : {std::pair("runabout", "EnterCarButton"), {"hopper", "EnterAircraftButton"}}) {
        Garage garage;
        // A Ref can tell that its object has been destroyed, where a plain reference would dangle.
        const Ref<SceneObject> vehicle = garage.Park(name);
        garage.Approach(*vehicle);
        garage.Click("DeleteButton");
        garage.Click(button);
        // Long enough for a delete begun before boarding to have finished, had boarding not
        // stopped it.
        garage.Run(1);
        ASSERT_TRUE(vehicle) << name;
        EXPECT_TRUE(garage.Body().IsUnder(*vehicle));
    }
}

// The player is one object a scene, so whatever a later boarding hands over, the vehicle keeps its first rider.
TEST(Boarding, AVehicleKeepsTheRiderOfItsFirstBoarding) {
    Garage garage;
    Camera& uiCamera = *garage.Get<player::PlayerBehaviour>().UiCamera;
    SceneObject& stranger = garage.Build("{name: Stranger, position: [20, 0, 0]}");
    SceneObject& strangerModel = garage.Build("{name: StrangerModel}", &stranger);

    SceneObject& car = garage.ParkAndBoard("runabout");
    garage.Leave();
    // Called directly, because the buttons would hand over the real player. The stranger and its
    // model are passed in the player's place.
    car.Require<vehicles::JsVehicleController>().OnCarEnter(uiCamera, garage.Get<vehicles::JSInputController>(),
                                                            stranger, strangerModel);
    garage.Step();
    EXPECT_TRUE(garage.Body().IsUnder(car));
    // The first rider's model is the one hidden; the model passed just now stays active.
    EXPECT_FALSE(garage.Shows("PlayerModel"));
    EXPECT_FALSE(stranger.IsUnder(car));
    EXPECT_TRUE(strangerModel.IsActive());

    SceneObject& helicopter = garage.Park("hopper", {0, 0, 20});
    // The car was entered by a direct call, so it is left by one too before the helicopter is
    // boarded.
    car.Require<vehicles::JsVehicleController>().OnCarExit();
    garage.Board(helicopter);
    garage.Leave();
    helicopter.Require<vehicles::HelicopterMovement>().OnHelicopterEnter(
        uiCamera, garage.Get<vehicles::PlayerHelicopter_UI>(), stranger);
    garage.Step();
    EXPECT_TRUE(garage.Body().IsUnder(helicopter));
    EXPECT_FALSE(stranger.IsUnder(helicopter));
}

TEST(Boarding, ARiderWhoDiesIsPutOutAndPlaysOnAfterTheRespawn) {
    for (const char* name : {"thumper", "hopper"}) {
        SCOPED_TRACE(name);
        Garage garage;
        SceneObject& vehicle = garage.ParkAndBoard(name);
        // Far more damage than is needed to kill, dealt to the rider and not to the vehicle.
        garage.Get<player::PlayerHealth>().TakeDamage(1000, nullptr, nullptr);
        garage.Run(1);
        EXPECT_EQ(garage.Body().Parent(), nullptr);
        // Getting out through death does not give the controls back; walking works again after the
        // restart button.
        EXPECT_FALSE(garage.Get<player::PlayerMovement>().IsEnabled());

        garage.Click("RestartButton");
        garage.Run(1);
        EXPECT_THAT(garage.Body().Position(), IsNear({0, 0, -10}, 0.2F));
        ExpectWalks(garage);
        // The vehicle that the rider died in can be boarded again.
        garage.Board(vehicle);
    }
}

}
}
