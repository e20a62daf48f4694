/*
 * Sends balls, creatures, cars, shots and the player through a pair of portals and checks where
 * and how they come out. The fixture stands portal A at z 8 and portal B at x 15, so the x of a
 * traveller tells which side it is on. Most tests put something before A, let time pass and look
 * for it at B. The last two tests do without the fixture, because they need portals that nobody
 * has placed or a world without a camera.
 */
#include "creatures/CreatedEntityObjectMovement.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "player/controls/FixedTouchField.h"
#include "player/portals/Portal.h"
#include "player/portals/PortalParts.h"
#include "player/weapons/PlayerWeaponInventory.h"
#include "player/weapons/WeaponBehaviour.h"
#include "player/weapons/projectiles/WeaponProjectile.h"
#include "support/ArmedPlayer.h"
#include "support/Dummies.h"
#include "support/Playtest.h"

namespace support {
namespace {

using testing::ElementsAre;

/// The two launchers' locks were opened on an earlier day.
void UnlockLaunchers(const TempFolder& /*dataFolder*/, Preferences& saved) {
    saved.SetInt("Cellgrenade-launcherunlocked", 1);
    saved.SetInt("RewardsWatchedRocket Launcher", 2);
}

/// A stands 8 ahead of the player and B 15 to the right, and both face the player.
class PortalsTest : public testing::Test {
protected:
    PortalsTest() {
        Place(pair.portalA(), {0, 0, 8});
        Place(pair.portalB(), {15, 0, 0});
    }

    void Place(player::PortalParts& part, const Vec3& position) {
        // ChangePosition is given the player but no place; that comes from the spawn point, which
        // therefore has to be moved first.
        game.Find("PortalSpawnPoint").SetPosition(position);
        part.ChangePosition(game.Player());
        game.Wait(0.7F);
    }

    SceneObject& Ball(const Vec3& position, const Vec3& velocity) {
        SceneObject& ball =
            game.Build("{layer: Prop, components: [SphereCollider: {radius: 0.2}, RigidBody: {useGravity: false}]}");
        // With gravity off the ball keeps its height and speed, so a change of either has to come
        // from the portal.
        ball.SetPosition(position);
        ball.Require<RigidBody>().SetVelocity(velocity);
        return ball;
    }

    // Halfway marks would do as well, but this fits the fixture's layout alone: A is at x 0 and B
    // at x 15. After a portal is moved the answer means nothing.
    bool IsAtB(const SceneObject& traveller) { return traveller.Position().x > 10; }

    /// From the catalogue, as a player does.
    void ChooseGun(std::string_view gun) {
        game.Tap("CatalogueButton");
        game.Tap("WeaponsTab");
        game.Tap(fmt::format("{}Cell", gun));
        game.Wait(0.8F);
    }

    /// Takes damage; it has health enough for any shot.
    creatures::CreatedObjectHealth& Target(const Vec3& position, const Vec3& size) {
        // The doubled braces come out of the format as single ones; single braces would be taken
        // for placeholders.
        auto& health =
            game.Build(fmt::format("{{position: [{}, {}, {}], components: [BoxCollider: {{size: [{}, {}, {}]}}]}}",
                                   position.x, position.y, position.z, size.x, size.y, size.z))
                .AddComponent<creatures::CreatedObjectHealth>();
        // Hits are later counted from the health lost, so the target must not run out of it.
        health.SetUpHealth({.StartHealth = 10000});
        return health;
    }

    Playtest game{{.scene = "Meadow", .prepare = UnlockLaunchers}};
    const player::Portal& pair = game.Find<player::Portal>();
};

TEST_F(PortalsTest, EachScreenIsAWindowOntoTheOtherPortalWhicheverWayThatFaces) {
    // The textures are crossed: the screen of A shows what the camera at B sees, and the other way
    // round.
    EXPECT_EQ(pair.ScreenA()->Require<MeshRenderer>().material.mainTexture, pair.CameraB()->targetTexture);
    EXPECT_EQ(pair.ScreenB()->Require<MeshRenderer>().material.mainTexture, pair.CameraA()->targetTexture);
    EXPECT_FALSE(pair.CameraA()->cullingMask.Contains(game.Find("PlayerModel").GetLayer()));

    const Vec3 view = game.Find("MainCamera").Forward();
    for (const Vec3& place : {Vec3(15, 0, 0), Vec3(-15, 0, 0), Vec3(0, 0, -15)}) {
        Place(pair.portalB(), place);
        const SceneObject& camera = pair.CameraB()->Object();
        const Vec3 wayOut = -Normalized(place);
        EXPECT_THAT(camera.Forward(), IsNear(wayOut * view.z + kUp * view.y));
        // The camera stands as far behind B as the player stands before A. For B at (15, 0, 0) the
        // way out is (-1, 0, 0), so the camera belongs at (23, 1.6, 0), with 1.6 as the height of
        // the eye.
        EXPECT_THAT(camera.Position(), IsNear(place - wayOut * 8.0F + kUp * 1.6F, 0.1F));
    }
}

TEST_F(PortalsTest, ABodyIsSentOnceItCrossesAndKeepsItsVelocityAndThePlayerTheView) {
    SceneObject& ball = Ball({0, 1, 7.1F}, {0, 0, 1});
    // At speed 1 the ball has come from 7.1 to 7.5 and is still short of A at 8. After 0.3 more it
    // would be at 7.8, where its radius of 0.2 reaches the portal.
    game.Wait(0.4F);
    EXPECT_FALSE(IsAtB(ball));
    game.Wait(0.3F);
    EXPECT_TRUE(IsAtB(ball));
    // The velocity keeps its world direction while the ball itself is turned to face out of B. The
    // player's look must not be touched by another body's passage.
    EXPECT_THAT(ball.Require<RigidBody>().Velocity(), IsNear({0, 0, 1}));
    EXPECT_THAT(ball.Forward(), IsNear(-kRight, 0.01F));
    EXPECT_EQ(game.Find("LookField").Require<player::FixedTouchField>().MoveX(), 0);
}

TEST_F(PortalsTest, OnlyTheArrivalPortalShutsForAWhile) {
    SceneObject& first = Ball({0.5F, 1, 7.9F}, Vec3(0));
    game.Wait(0.1F);
    ASSERT_TRUE(IsAtB(first));
    // Puts the first ball right at B, which is shut after the arrival, and leaves it there to show
    // when B opens again.
    first.SetPosition({14.9F, 2, 0});
    const SceneObject& second = Ball({0, 1, 7.9F}, Vec3(0));
    game.Wait(0.1F);
    // The second ball arrives although B is shut, so being shut stops departures and not arrivals,
    // and A was not shut by the first passage.
    EXPECT_TRUE(IsAtB(second));

    // After this wait B is still shut; half a second later it has opened and sent the resting ball
    // back to A.
    game.Wait(1.1F);
    EXPECT_TRUE(IsAtB(first));
    game.Wait(0.5F);
    EXPECT_FALSE(IsAtB(first));
}

TEST_F(PortalsTest, AWalkingCreatureGoesThrough) {
    model::CreatedObject& walker = game.Spawn(Dummy().Entry(), {0, 0, 4});
    game.Wait(1);
    // The player is moved behind A, so the straight way from z 4 to z 20 leads the creature into
    // the portal at z 8.
    game.PlacePlayer({0, 0.1F, 20});
    walker.Movement->OnWalkToMeAction();
    game.WaitUntil(
        "it comes out of B", [&] { return IsAtB(walker.Object()); }, 3);
    game.WaitUntil("it has walked on", [&] { return walker.Object().Position().z > 15; });
}

TEST_F(PortalsTest, ADriverGoesThroughInTheSeat) {
    const SceneObject& car = game.Spawn("catalogue/vehicles/runabout", {0, 0, 3.5F}).Object();
    game.Wait(1);
    game.AimAt(car);
    game.Tap("EnterCarButton");
    game.Wait(0.5F);
    const Vec3 seat = game.Player().LocalPosition();
    game.KeyDown("W");
    game.WaitUntil(
        "the car comes out of B", [&] { return IsAtB(car); }, 4);
    game.Wait(1);
    // The seat is compared in local coordinates, which stay the same if driver and car are moved
    // as one.
    EXPECT_THAT(game.Player().LocalPosition(), IsNear(seat, 0.01F));
    EXPECT_THAT(car.Up(), IsNear(kUp, 0.3F));
}

struct Shot {
    std::string name, gun;
    int besideA, beforeB;  // hits taken
    friend void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }
};

class AShotIntoAPortal : public PortalsTest, public testing::WithParamInterface<Shot> {};

TEST_P(AShotIntoAPortal, ComesOutOfTheOtherAndBlastsWhereItWouldAnywhere) {
    // This small target stands 2.5 to the side of A, off the line of fire, so a blast at A can
    // reach it but a straight shot cannot.
    const auto& besideA = Target({2.5F, 1, 8}, Vec3(0.4F));
    // This one stands 6 in front of B and is 6 wide, in the way of whatever flies out.
    const auto& beforeB = Target({9, 1, 0}, {0.4F, 2, 6});
    ChooseGun(GetParam().gun);
    // Has to follow ChooseGun, since it is read from the weapon in hand.
    const float damage = static_cast<float>(
        game.Find<player::PlayerWeaponInventory>().CurrentWeapon()->WeaponSO()->WeaponSettings.ProjectileDamage);
    const auto hits = [&](const creatures::CreatedObjectHealth& target) {
        // Turns lost health into a number of hits: a loss of twice the damage gives 2, and
        // rounding absorbs small float errors.
        return std::lround((target.StartHealth() - target.CurrentHealth()) / damage);
    };

    game.AimAt(game.Find("PortalA").Position() + kUp * 1.6F);
    game.Tap("ShootButton");
    game.Wait(1);

    EXPECT_EQ(hits(besideA), GetParam().besideA);
    EXPECT_EQ(hits(beforeB), GetParam().beforeB);
}

// A portal is met as a wall is: a bullet flies on, a rocket or a grenade blasts there. A grenade that hits is spent.
INSTANTIATE_TEST_SUITE_P(Guns, AShotIntoAPortal,
                         testing::Values(Shot{"Bullet", "pistol", 0, 1}, Shot{"Rocket", "rocket-launcher", 1, 1},
                                         Shot{"Grenade", "grenade-launcher", 1, 2}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PortalsTest, ThePlayerStillGoesThroughWhileAShotIsInFlight) {
    ChooseGun("pistol");
    game.AimAt(game.Find("PortalA").Position() + kUp * 1.6F);
    game.Tap("ShootButton");
    // Twelve frames are enough for the bullet to have passed through the portal while it is still
    // flying.
    game.Step(12);
    const Ref<SceneObject> shot = game.FindAll<player::WeaponProjectile>().front()->Object();
    ASSERT_TRUE(IsAtB(*shot));

    const HeldFinger stick = game.PushJoystick({0, 1});
    game.WaitUntil(
        "the player comes out of B", [&] { return IsAtB(game.Player()); }, 3);
    // The player's passage must not destroy the shot that went ahead.
    EXPECT_TRUE(shot);
}

TEST_F(PortalsTest, ThePlayersViewTurnsWithThePlayerThroughThePortalAndThenLooksOutOfIt) {
    const SceneObject& camera = game.Find("MainCamera");
    const SceneObject& lookField = game.Find("LookField");
    const Vec3 ownView = camera.Forward();  // while the player's own object stands unturned
    {
        // The finger is lifted as soon as the player is out, so no further walking mixes with the
        // turn checked below.
        const HeldFinger stick = game.PushJoystick({0, 1});
        game.WaitUntil(
            "the player comes out of B", [&] { return IsAtB(game.Player()); }, 3);
    }

    int turningFrames = 0;
    // The look field is off while the body carries the turn, and the view has to follow the body
    // in each of those frames. The limit of ten ends the loop if the field never comes back, and
    // the check after it then fails.
    for (; !lookField.IsActive() && turningFrames < 10; ++turningFrames) {
        EXPECT_THAT(camera.Forward(), IsNear(game.Player().Rotation() * ownView, 0.01F));
        game.Step();
    }
    // At least two frames show that the turn is spread out and does not happen in one jump.
    EXPECT_GE(turningFrames, 2);
    EXPECT_TRUE(lookField.IsActive());
    game.Step();
    EXPECT_THAT(Normalized(Flattened(camera.Forward())), IsNear(-kRight, 0.01F));
}

TEST_F(PortalsTest, TheGunTakesTurnsAndStandsAPortalOnTheGroundBeforeAWall) {
    game.Build("{position: [-10, 5, 0], components: [BoxCollider: {size: [2, 10, 10]}]}");
    ArmedPlayer::Choose(game.GetWorld().GetContent().Load<model::CreatedObject_SO>("catalogue/weapons/portal-gun"));
    const struct {
        Vec3 aim;
        const SceneObject& moved;
        Vec3 place;
    } shots[] = {
        {{-9, 6, 0}, *pair.PortalA(), {-7.8F, 0, 0}},
        {{0, 0, -1}, *pair.PortalB(), {0, 0, -3}},
        {{10, 11.6F, 0}, *pair.PortalA(), {8.6F, 0, 0}},
    };
    for (const auto& [aim, moved, place] : shots) {
        game.Wait(1);
        game.AimAt(aim);
        game.Tap("ShootButton");
        EXPECT_THAT(moved.Position(), IsNear(place, 0.2F));
    }
}

TEST(PortalSetUp, AShutPortalWaitingInTheSkyTakesNobody) {
    Playtest game({.scene = "Meadow"});
    const Vec3 shut = game.Find("PortalA").Position();
    // Starts right below the portal, so the thrust carries the player up through its height. The
    // jetpack changes the height anyway, so the check looks at the horizontal position alone.
    game.PlacePlayer(shut - kUp * 3.0F);

    game.HoldFor("JetpackButton", 1);

    EXPECT_THAT(Flattened(game.Player().Position()), IsNear(Flattened(shut), 0.01F));
}

TEST(PortalSetUp, WhatIsMissingIsReportedOnce) {
    // Set up before the world so that it is already collecting when the templates are built.
    const ExpectedErrors errors;
    TestWorld world;
    world.Build("{template: templates/portals/pair}");
    world.Build("{components: [PortalTransition: {endPoint: ., portal: ., portalEndPoint: .}]}");
    // Three steps give the complaints a chance to repeat; exactly two messages, in this order, are
    // accepted.
    world.Step(3);
    EXPECT_THAT(errors.messages, ElementsAre(testing::StartsWith("The main camera is not present."),
                                             testing::StartsWith("Portal script not found.")));
}

}
}
