#include "model/PropSolids.h"
#include "vehicles/Garage.h"

namespace support {
namespace {

struct Trip {
    Vec3 position;
    Quat rotation;
};

/// Drives or flies it along one course, straight and then turning, and tells where it ends up. Without its shell, it
/// goes on its hull alone: a tank's turret and gun have shells of their own.
Trip TakeOnACourse(std::string_view vehicle, bool withShell) {
    Garage garage;
    SceneObject& ridden = garage.Park(vehicle);
    if (!withShell) {
        for (const model::PropSolids* shell : ridden.GetComponentsInChildren<model::PropSolids>())
            shell->Object().Destroy();
    }
    garage.Step();
    garage.Board(ridden);
    garage.HoldFor({"W", "Space"}, 2);
    garage.HoldFor({"W", "D"}, 1.5F);
    garage.HoldFor({"S", "A"}, 1);
    return {ridden.Position(), ridden.Rotation()};
}

class EveryShell : public testing::TestWithParam<std::string> {};

const auto kNameOfCase = [](const auto& info) { return info.param; };
INSTANTIATE_TEST_SUITE_P(Wheeled, EveryShell, testing::ValuesIn(kWheeled), kNameOfCase);
INSTANTIATE_TEST_SUITE_P(Flying, EveryShell, testing::ValuesIn(kAircraft), kNameOfCase);

// What covers a roof, wide tyres or a rotor bears no weight: a shell that moved the centre of mass or changed the
// turning would take the vehicle elsewhere.
TEST_P(EveryShell, LeavesHowItDrivesAndFliesAlone) {
    const Trip shelled = TakeOnACourse(GetParam(), true);
    const Trip bare = TakeOnACourse(GetParam(), false);
    EXPECT_GT(glm::length(bare.position), 5) << "it went nowhere";
    EXPECT_THAT(shelled.position, IsNear(bare.position, 0.01F));
    EXPECT_NEAR(std::abs(glm::dot(shelled.rotation, bare.rotation)), 1, 1e-5F);
}

}
}
