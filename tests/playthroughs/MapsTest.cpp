#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "support/Playtest.h"

namespace support {
namespace {

TEST(Playthrough, ClimbingAndBumpingInTheMeadow) {
    Playtest game({.scene = "Meadow"});
    game.Wait(1);
    const Vec3 lookout = game.Find("Lookout").Position();
    game.PlacePlayer(lookout + Vec3(0, 0.1F, -17));
    game.WalkTo(lookout);
    game.Wait(0.5F);
    EXPECT_NEAR(game.Player().Position().y, 3.64F, 0.1F);
    game.AimAt(Vec3(-20, 4, 45));
    game.Screenshot("meadow-lookout");

    const Vec3 wall = game.Find("Wall").Position();
    game.PlacePlayer(wall + Vec3(-4, 0.1F, 3));
    game.AimAt(wall + Vec3(0, 1.5F, 3));
    const HeldFinger stick = game.PushJoystick({0, 1});
    game.Wait(2);
    EXPECT_NEAR(game.Player().Position().x, wall.x - 1, 0.5F);
}

TEST(Playthrough, ClimbingTheFortressWall) {
    Playtest game({.scene = "Fortress"});
    game.Wait(1);
    game.PlacePlayer({35, 0.1F, 7});
    game.WalkTo({35, 0, -15});
    game.WalkTo({39, 0, -15});
    game.WalkTo({39, 0, 0});
    EXPECT_NEAR(game.Player().Position().y, 7, 0.1F);
    game.AimAt(Vec3(0, 8, 45));
    game.Screenshot("fortress-wall");
}

TEST(Playthrough, LookingRoundTown) {
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{2400, 1080}, PixelSize{1024, 768}}) {
        Playtest game({.scene = "Town", .screenSize = size});
        game.LookRoundOnArrival("town-street");

        const HeldFinger thrust = game.Hold("JetpackButton");
        game.WaitUntil("the player is over the rooftops", [&] { return game.Player().Position().y > 24; });
        game.AimAt(Vec3(0, 0, 64));
        game.Screenshot(fmt::format("town-square-{}x{}", size.width, size.height));
        game.AimAt(Vec3(-40, 0, -37));
        game.Screenshot(fmt::format("town-airstrip-{}x{}", size.width, size.height));
    }

    // Wings 9 across may take off from anywhere on the strip, and climb along it.
    Playtest game({.scene = "Town"});
    game.Step(2);
    for (const float side : {-4.5F, 0.0F, 4.5F}) {
        for (const float height : {0.3F, 2.0F, 6.0F}) {
            const Vec3 start{-78, height, -37 + side};
            EXPECT_FALSE(game.Get<Physics>().Raycast({start, kRight}, 156)) << side << " at " << height;
        }
    }
}

TEST(Maps, EachHasAnOpenFieldAheadAndNoWayOut) {
    constexpr float kHighestFlight = 80;
    constexpr float kFarthestWall = 500;
    for (const std::string map : {"Meadow", "Town", "Fortress", "GunRun", "Workshop"}) {
        SCOPED_TRACE(map);
        Playtest game({.scene = map});
        game.Step(2);
        Physics& physics = game.Get<Physics>();

        for (const Vec3 spot : {Vec3(0, 0, 4), Vec3(-3, 0, 8), Vec3(3, 0, 8), Vec3(0, 0, 14)}) {
            EXPECT_TRUE(game.Get<Navigation>().SamplePosition(spot, 0.5F));
            const auto ground = physics.Raycast({spot + kUp * kHighestFlight, -kUp}, 2 * kHighestFlight);
            ASSERT_TRUE(ground);
            EXPECT_NEAR(ground->point.y, 0, 0.02F);
        }
        for (int heading = 0; heading < 360; ++heading) {
            const Vec3 outwards = AngleAxis(static_cast<float>(heading), kUp) * kForward;
            for (const float height : {1.0F, 10.0F, kHighestFlight})
                EXPECT_TRUE(physics.Raycast({kUp * height, outwards}, kFarthestWall)) << heading << " at " << height;
        }
    }
}

TEST(Maps, TheAirstripIsClearAndSoIsTheAirBeyondIt) {
    Playtest game({.scene = "Town"});
    game.Step(2);
    const Vec3 middle = game.Find("Airstrip").Position();
    for (const float way : {-1.0F, 1.0F}) {
        for (const float aside : {-8.0F, -4.0F, 0.0F, 4.0F, 8.0F}) {
            EXPECT_FALSE(game.Get<Physics>().Raycast({middle + Vec3(0, 0.2F, aside), {way, 0, 0}}, 80));
            EXPECT_FALSE(game.Get<Physics>().Raycast({middle + Vec3(0, 3, aside), {way, 0, 0}}, 250));
        }
    }
}

}
}
