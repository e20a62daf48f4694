/*
 * Walks, flies and lands in Meadow with several fingers down at once, and checks distances, the
 * look field and the jetpack's sound on the way. The second test repeats a shorter trip on a wide,
 * a squarer and an upright screen.
 */
#include "platform/audio/Audio.h"
#include "platform/physics/Physics.h"
#include "player/controls/FixedTouchField.h"
#include "support/Playtest.h"

namespace support {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

TEST(Playthrough, Walking) {
    Playtest game({.scene = "Meadow"});
    game.Wait(1);
    const SceneObject& player = game.Player();
    const auto& look = game.Find<player::FixedTouchField>();
    const Vec3 start = player.Position();
    const auto isOnGround = [&] { return game.Get<Physics>().Raycast({player.Position(), -kUp}, 0.2F).has_value(); };
    game.ExpectTidyScreen();
    game.Screenshot("meadow-ground");

    HeldFinger stick = game.PushJoystick({0, 1});
    game.Wait(1);
    EXPECT_THAT(player.Position().z - start.z, AllOf(Ge(5), Le(7)));

    const Vec3 takeOff = player.Position();
    HeldFinger thrust = game.Hold("JetpackButton");
    HeldFinger view = game.Hold("LookField");
    // The drag covers 180 in 3 seconds, or 60 a second, which the field must report as 30. It is
    // read while the finger is still down.
    view.MoveBy({180, 0}, 3);
    EXPECT_NEAR(look.MoveX(), 30, 0.1F);
    // The stick is still pushed forward, so turning the view to the right bends the path from +z
    // towards +x.
    EXPECT_GT(player.Position().x, takeOff.x + 3);
    EXPECT_GT(player.Position().y, takeOff.y + 3 * 4);
    EXPECT_EQ(game.Get<Audio>().CountPlaying("sounds/player/jetpack"), 1);

    stick.Lift();
    view.MoveBy({-240, -150}, 1);
    game.Screenshot("meadow-air");
    view.Lift();
    thrust.Lift();
    // The time allowed is worked out once, from the height at the call: from 20 up, the player has
    // 5 seconds.
    game.WaitUntil("the player has landed", isOnGround, player.Position().y / 4);
    EXPECT_EQ(game.Get<Audio>().CountPlaying("sounds/player/jetpack"), 0);

    game.PlacePlayer({1000, 0, 0});
    // Height is left out here, as the player may be put back above the ground. The next wait sees
    // to the landing.
    game.WaitUntil(
        "the player is put back", [&] { return glm::length(Flattened(player.Position() - start)) < 0.1F; }, 5);
    game.WaitUntil("the player stands again", isOnGround, 1);
}

TEST(Playthrough, WalkingOnScreensOfOtherShapes) {
    for (const PixelSize size : {PixelSize{2400, 1080}, PixelSize{1024, 768}, PixelSize{600, 900}}) {
        Playtest game({.scene = "Meadow", .screenSize = size});
        game.LookRoundOnArrival("meadow-ground");

        game.WalkTo(game.Player().Position() + Vec3(2, 0, 4));
        const HeldFinger thrust = game.Hold("JetpackButton");
        game.Wait(4);
        game.AimAt(Vec3(0, 0, 45));  // over the green to the village
        game.Screenshot(fmt::format("meadow-air-{}x{}", size.width, size.height));
    }
}

}
}
