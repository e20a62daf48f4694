/*
 * Plays the walking player as a user would, with fingers on the stick, look field and buttons, and
 * checks where the body, camera and sounds end up. The fixture settles a player on a plain slab at
 * x 500, so a test may add a ramp or a wall by world coordinates without meeting the map. Input
 * goes in through the playtest, time passes by Step or Wait, and the results are read from the
 * live scene objects. Held fingers last as long as their variables, so scopes decide when a press
 * ends.
 */
#include "platform/audio/Audio.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerUIController.h"
#include "player/controls/FixedTouchField.h"
#include "player/controls/JSCustomButton.h"
#include "player/health/PlayerHealth.h"
#include "player/weapons/PlayerWeaponInventory.h"
#include "support/Playtest.h"

namespace player {
namespace {

using support::HeldFinger;
using support::IsNear;

/// The shipped player, on a bare slab well away from the map.
class OnFoot : public testing::Test {
protected:
    // The slab is 2 thick and centred at y -1, which puts its top at y 0, the height of home. The
    // player is dropped from 0.1 above it, and the half second lets it come to rest before a test
    // measures anything.
    OnFoot() {
        game.Build("{position: [500, -1, 0], components: [BoxCollider: {size: [100, 2, 100]}]}");
        game.PlacePlayer(home + kUp * 0.1F);
        game.Wait(0.5F);
    }

    /// The fire button alone: a shot with nothing chosen would open the catalogue.
    JSCustomButton& ShownFireButton() {
        game.Find<PlayerWeaponInventory>().SetEnabled(false);
        JSCustomButton& button = *game.Find<PlayerUIController>().ShootButton;
        button.Object().SetActive(true);
        return button;
    }

    int StepsHeard() {
        int count = 0;
        for (const int clip : {1, 2, 3}) {
            count += game.Get<Audio>().CountPlaying(fmt::format("sounds/steps/player-{}", clip));
        }
        return count;
    }

    // The order of these members matters: body and look are found in game, so game has to be
    // declared before them.
    const Vec3 home{500, 0, 0};
    support::Playtest game{{.scene = "Meadow"}};
    SceneObject& body = game.Player();
    FixedTouchField& look = *game.Find("LookField").GetComponent<FixedTouchField>();
};

// Builds its own playtest for each map, because the fixture is bound to Meadow.
TEST(OnFootLook, EveryMapStartsWithTheViewLevel) {
    for (const char* map : {"Meadow", "Town", "Fortress", "GunRun"}) {
        SCOPED_TRACE(map);
        support::Playtest game({.scene = map});
        game.Wait(0.5F);
        EXPECT_EQ(game.Find("LookField").Require<FixedTouchField>().MoveY(), 0);
        EXPECT_THAT(Camera::Main(game.GetWorld())->Object().Forward(), IsNear(kForward));
    }
}

TEST_F(OnFoot, TheViewMovesEvenlyInEveryFrameAndStopsAtOnce) {
    const SceneObject& camera = Camera::Main(game.GetWorld())->Object();
    HeldFinger stick = game.PushJoystick({1, 0});
    // The start of the walk is left out of the measurement; from here on the speed has to be
    // constant.
    game.Wait(0.2F);
    for (int frame = 0; frame < 60; ++frame) {
        const Vec3 before = camera.Position();
        game.Step();
        // At 6.5 a second and 60 frames a second the camera should advance about 0.108 a frame.
        // Checking single frames catches a stutter that the average over the whole second would
        // hide.
        ASSERT_THAT(camera.Position() - before, IsNear({6.5F / 60, 0, 0}, 0.005F)) << "frame " << frame;
    }
    stick.Lift();
    game.Step(3);
    const Vec3 stopped = body.Position();
    game.Wait(1);
    EXPECT_THAT(body.Position(), IsNear(stopped, 0.01F));
}

TEST_F(OnFoot, WalksUpATwentyDegreeRampAndStandsStillOnIt) {
    // The wedge rises 7.28 over a length of 20, and atan(7.28 / 20) is about 20 degrees. It is
    // centred at z 12, so its foot is at z 2 and its surface there, halfway up, is 3.64 high.
    game.Build("{position: [500, 3.64, 12], components: [MeshCollider: {shape: Wedge, size: [6, 7.28, 20]}]}");
    game.WalkTo(home + kForward * 12.0F);
    game.Wait(0.2F);
    const Vec3 stood = body.Position();
    EXPECT_NEAR(stood.y, 3.6F, 0.3F);
    game.Wait(5);
    EXPECT_THAT(body.Position(), IsNear(stood, 0.05F));
}

TEST_F(OnFoot, SlidesAlongAThinWallAndFliesUpIt) {
    game.Build("{position: [500, 20, 2], components: [BoxCollider: {size: [80, 40, 0.05]}]}");
    const HeldFinger stick = game.PushJoystick({1, 1});
    game.Wait(2);
    // The stick is still pushed into the wall during the thrust, so the sideways distance covers
    // both the walk and the flight.
    game.HoldFor("JetpackButton", 2);
    const Vec3 moved = body.Position() - home;
    EXPECT_LT(moved.z, 1.6F);
    EXPECT_GT(moved.x, 16);
    EXPECT_GT(moved.y, 8);
}

TEST_F(OnFoot, ThrustEndsAtTheCeilingAndStepsAreHeardOnlyNearTheGround) {
    const HeldFinger stick = game.PushJoystick({0, 1});
    // Hearing a step first gives the later zero its meaning: the stick stays pushed throughout, so
    // the silence must come from the height.
    game.WaitUntil(
        "a step is heard", [&] { return StepsHeard() > 0; }, 1);

    game.PlacePlayer(home + kUp * 70.0F);
    const HeldFinger thrust = game.Hold("JetpackButton");
    game.Wait(3);
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        ASSERT_EQ(StepsHeard(), 0);
        ASSERT_NEAR(body.Position().y, 80, 0.3F);
    }
}

TEST_F(OnFoot, TheLookWrapsItsYawAndClampsItsPitch) {
    struct Case {
        float yaw;
        Vec2 degreesDragged;
        Vec2 expected;
    };
    // Only the yaw is set anew for each case, and the pitch carries over from the one before. Yaw:
    // 350 + 20 = 370 wraps to 10, and -350 - 20 = -370 wraps to -10. Pitch: the second case goes
    // from -10 by +200 and stops at 80, the third from 80 by -400 and stops at -80.
    for (const Case& drag :
         {Case{350, {20, 10}, {10, -10}}, Case{-350, {-20, -200}, {-10, 80}}, Case{400, {1, 400}, {41, -80}}}) {
        look.SetX(drag.yaw);
        // Six pixels of drag make one degree of turn.
        game.Drag("LookField", drag.degreesDragged * 6.0F, 0);
        EXPECT_THAT(Vec3(look.MoveX(), look.MoveY(), 0), IsNear(Vec3(drag.expected, 0)));
        EXPECT_THAT(Camera::Main(game.GetWorld())->Object().Forward(),
                    IsNear(FromEuler({drag.expected.y, drag.expected.x, 0}) * kForward));
    }
}

TEST_F(OnFoot, TheFingerOnTheFireButtonTakesOverTheLook) {
    JSCustomButton& fire = ShownFireButton();
    HeldFinger trigger = game.Hold("ShootButton");
    EXPECT_THAT(fire.Object().LocalScale(), IsNear(Vec3(0.85F)));

    // While the trigger finger is down, a drag on the look field itself must change nothing. The
    // trigger's own 300 pixels to the left then give -300 / 6 = -50 degrees.
    game.Drag("LookField", {120, 0});
    EXPECT_EQ(look.MoveX(), 0);
    trigger.MoveBy({-300, 0}, 0.2F);
    game.Wait(0.2F);
    EXPECT_NEAR(look.MoveX(), -50, 0.01F);

    // Once the pressed status is dropped, the same finger no longer turns the view although it is
    // still down, and lifting it must still bring the button back to full size.
    fire.DeactivatePressedStatus();
    trigger.MoveBy({-300, 0}, 0.2F);
    EXPECT_FALSE(fire.IsButtonPressed());
    EXPECT_NEAR(look.MoveX(), -50, 0.01F);
    trigger.Lift();
    EXPECT_THAT(fire.Object().LocalScale(), IsNear(Vec3(1)));
}

TEST_F(OnFoot, ATurnGivenToTheBodyFadesAndLeavesTheViewLevel) {
    // The yaw of 130 has to vanish along with the tilt, since the body is expected to face
    // straight forward again.
    body.SetRotation(FromEuler({20, 130, 15}));
    game.Step(10);
    EXPECT_THAT(body.Up(), IsNear(kUp));
    EXPECT_THAT(body.Forward(), IsNear(kForward));
    EXPECT_THAT(Camera::Main(game.GetWorld())->Object().Up(), IsNear(kUp, 0.01F));
}

TEST_F(OnFoot, ARideSwitchesThePlayerOffAndBackOnWithTheJetpack) {
    PlayerBehaviour& switchboard = *PlayerBehaviour::Instance;
    auto& hub = game.Find<PlayerUIController>();
    const auto& rigidBody = body.Require<RigidBody>();
    {
        // The thrust is still held when the player is switched off, so the jetpack sound has to be
        // ended by the switch and not by the finger.
        const HeldFinger thrust = game.Hold("JetpackButton");
        game.Wait(0.2F);
        switchboard.DisableComponents();
        hub.OnCarEnter();
        game.Step();
    }
    EXPECT_EQ(Camera::Main(game.GetWorld()), nullptr);
    EXPECT_EQ(rigidBody.Constraints(), RigidBodyConstraints::FreezeAll);
    EXPECT_FALSE(game.Find("WalkJoystick").IsActive());
    EXPECT_EQ(game.Get<Audio>().CountPlaying("sounds/player/jetpack"), 0);

    switchboard.EnableComponents();
    hub.OnCarExit();
    EXPECT_EQ(rigidBody.Constraints(), RigidBodyConstraints::FreezeRotation);
    // The short thrust left the player in the air; a second later it must be down again, which
    // shows that the old press did not come back with the components.
    game.Wait(1);
    EXPECT_LT(body.Position().y, 0.1F);
    game.HoldFor("JetpackButton", 1);
    EXPECT_GT(body.Position().y, 4);
}

TEST_F(OnFoot, APlayerKnockedOutInMidStrideStaysThere) {
    const HeldFinger stick = game.PushJoystick({0, 1});
    game.Wait(0.5F);
    const Vec3 spot = game.Player().Position();

    game.Find<player::PlayerHealth>().TakeDamage(1000, nullptr, nullptr);
    // The stick is still pushed, so a player able to walk would get about 6.5 away in this second.
    game.Wait(1);

    EXPECT_THAT(game.Player().Position(), IsNear(spot, 0.2F));
}

TEST_F(OnFoot, TheCrosshairSitsWhereTheRaysGo) {
    const Rect crosshair = game.Get<Ui>().ScreenRectOf(game.Find("Crosshair")).value();
    EXPECT_EQ(crosshair.Center(), game.Get<Device>().ScreenCentre());
}

TEST_F(OnFoot, ACameraRigFollowsOnlyTheLatestFingerInsideItsZone) {
    const SceneObject& rig = game.Build(R"(
        components: [CameraMovement: {controlZone: Zone, touchXSpeed: 0.5, minYRotation: -30, maxYRotation: 30}]
        children:
          - components: [Canvas]
            children: [{name: Zone, components: [UiRect: {size: 400}]}])");
    HeldFinger inside = game.Hold("LookField");
    // 40 pixels at a speed of 0.5 turn the rig by 20 degrees, while the 100 pixels upwards run
    // into the lower pitch limit of -30.
    inside.MoveBy({40, 100});
    const Vec3 turned = FromEuler({-30, 20, 0}) * kForward;
    EXPECT_THAT(rig.Forward(), IsNear(turned));

    // The newer finger lies outside the zone, yet it takes the rig away from the older one, whose
    // next move must have no effect.
    const HeldFinger outside = game.PushJoystick({1, 0});
    inside.MoveBy({40, 0});
    EXPECT_THAT(rig.Forward(), IsNear(turned));
}

}
}
