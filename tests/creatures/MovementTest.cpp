/*
 * Watches creatures stand, walk, obey commands, be controlled and be carried. Movement has several
 * masters: the nav agent, a player's control and a carrying hand, and a new creature's turn to the
 * player comes before its agent is switched on. Many tests overlap these on purpose, so the order
 * of Settle, control, death and target decides what they prove.
 */
#include "creatures/CreatureTest.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"

namespace creatures {
namespace {

class Movement : public CreatureTest {
protected:
    Camera& CameraTurned(std::string_view euler) {
        return arena.Build(fmt::format("{{rotation: {}, components: [Camera]}}", euler)).Require<Camera>();
    }
};

TEST_F(Movement, ANewCreatureStandsOnTheGroundFacingThePlayer) {
    for (const Kind kind : {Kind::Entity, Kind::Entity2D, Kind::Vornel}) {
        const Vec3 place(20, 0, -20 + 4 * static_cast<int>(kind));
        const CreatedObject& creature = Spawn({.kind = kind}, place);
        // Each frame is checked, so that even a brief drop or jump on the way to the nav mesh is
        // caught.
        for (int frame = 0; frame < 40; ++frame) {
            arena.Step();
            ASSERT_THAT(creature.Object().Position(), IsNear(place, 0.1F)) << "frame " << frame;
        }
        EXPECT_TRUE(creature.Require<NavAgent>().IsOnNavMesh());
        EXPECT_THAT(creature.Object().Forward(), IsNear(Normalized(arena.Player().Position() - place), 0.02F));
    }
}

TEST_F(Movement, SwingsOnlyWithinItsStoppingDistance) {
    // Without speed it cannot close the gap itself, so only the target's place decides.
    CreatedObject& creature = Spawn({.speed = 0});
    Settle();
    SceneObject& target = arena.Build("name: Target");
    creature.Attack->StartAttackSingleTarget(&target);
    // The limit lies at 1.5, and the third round shows that a swing also ends when the target
    // leaves.
    for (const auto& [distance, swings] : {std::pair{1.51F, false}, {1.49F, true}, {1.51F, false}}) {
        target.SetPosition(creature.Object().Position() + kForward * distance);
        arena.Step(2);
        EXPECT_EQ(creature.Attack->IsAttack, swings) << distance;
    }
}

TEST_F(Movement, CommandsHoldOnlyWithoutATarget) {
    CreatedObject& creature = Spawn();
    CreatedEntityObjectActionBehaviour& commands = *creature.CreatedEntityObjectActionBehaviour;
    commands.OnWalkToMeAction();  // its agent is still off
    arena.Run(1);
    // A command given too early is dropped, not kept until the agent is on.
    EXPECT_FALSE(creature.Movement->IsMove);

    commands.OnWalkToMeAction();
    arena.Run(1);
    EXPECT_TRUE(creature.Movement->IsMove);
    commands.OnIdleAction();
    arena.Run(0.5F);
    EXPECT_FALSE(creature.Movement->IsMove);

    commands.OnWalkToMeAction();
    // The player moves off after the command, and the creature still goes to where the player
    // stood when calling.
    arena.Player().SetPosition({20, 0, 0});
    arena.Run(6);
    EXPECT_THAT(creature.Object().Position(), IsNear({0, 0, -20}, 1.5F));

    creature.Attack->StartAttackSingleTarget(&arena.Player());
    // With a target set, the idle command must not stop the chase, which ends beside the player.
    commands.OnIdleAction();
    arena.Run(8);
    EXPECT_THAT(creature.Object().Position(), IsNear({20, 0, 0}, 1.5F));
}

TEST_F(Movement, WandersFromPointToPointAtItsTunedSpeed) {
    CreatedObject& creature = Spawn();
    Settle();
    creature.Movement->UpdateValues(2);
    float walked = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const Vec3 before = creature.Object().Position();
        creature.Movement->GetRandomNavMeshPoint();
        arena.Step();
        // The path is summed frame by frame, since the way from point to point bends and the
        // straight distance would say little.
        walked += glm::distance(before, creature.Object().Position());
    }
    EXPECT_NEAR(walked, 17, 3);
    creature.Movement->ResetSpeedValue();
    EXPECT_EQ(creature.Require<NavAgent>().Speed(), 4);
}

TEST_F(Movement, AControlledCreatureMovesAlongTheCameraAndThenWalksAgain) {
    CreatedObject& creature = Spawn({.speed = 5});
    Camera& camera = CameraTurned("[30, 90, 0]");
    creature.Attack->StartAttackSingleTarget(&arena.Player());
    creature.OnControl(camera);  // before its look at the player, which must not hand it back to its agent
    Settle();
    EXPECT_FALSE(creature.Require<NavAgent>().IsEnabled());

    creature.Movement->Move({0, 1, 0}, camera);
    // The camera looks along +x and 30 degrees down, but its tilt must not give the velocity any
    // height.
    EXPECT_THAT(creature.Rigidbody->Velocity(), IsNear({0.1F, 0, 0}));
    EXPECT_TRUE(creature.Movement->IsMove);
    // A camera looking straight down has no direction along the ground, so the creature does not
    // move.
    creature.Movement->Move({0, 1, 0}, CameraTurned("[90, 0, 0]"));
    EXPECT_FALSE(creature.Movement->IsMove);
    // The angle is a heading about the up axis, and -90 looks down -x.
    creature.Movement->ControlRotate(-90);
    arena.Run(0.5F);
    EXPECT_THAT(creature.Object().Forward(), IsNear({-1, 0, 0}, 0.03F));

    creature.OnControlCancel();
    // The target set before the control was kept, so the creature goes back to attacking the
    // player by itself.
    EXPECT_TRUE(arena.RunUntil([&] { return creature.Attack->IsAttack; }));
}

TEST_F(Movement, OnlyTheLivingTurnToThePlayerAndOnlyTheirOwnMastersGetTheirAgentsBack) {
    CreatedObject& controlledThenDead = Spawn({}, {4, 0, 0});
    // Only the first creature gets time to finish its turn and receive its agent before it is
    // controlled.
    Settle();
    controlledThenDead.OnControl(CameraTurned("[0, 0, 0]"));
    CreatedObject& dead = Spawn();
    CreatedObject& controlled = Spawn({}, {-4, 0, 0});
    controlled.OnControl(CameraTurned("[0, 0, 0]"));
    arena.Step();  // the two new ones are still to turn to the player, with their agents off

    const Vec3 heading = dead.Object().Forward();
    dead.Health->Death();
    controlledThenDead.Health->Death();
    // The end of control would normally give the agent back, but not to a dead creature.
    controlledThenDead.OnControlCancel();  // as the controller does when its creature dies
    arena.Run(0.5F);

    for (const CreatedObject* creature : {&dead, &controlled, &controlledThenDead}) {
        // The x printed on failure tells which one it was: 0 is the dead, -4 the controlled and 4
        // the one that was both.
        EXPECT_FALSE(creature->Require<NavAgent>().IsEnabled()) << creature->Object().Position().x;
    }
    EXPECT_THAT(dead.Object().Forward(), IsNear(heading));
    const Vec3 toPlayer = Normalized(arena.Player().Position() - controlled.Object().Position());
    // Control holds back the agent but not the turn to the player, which still finishes.
    EXPECT_THAT(controlled.Object().Forward(), IsNear(toPlayer, 0.02F));
}

TEST_F(Movement, ACarriedChaserStaysInTheHandAndLetGoLandsUprightAndChasesOn) {
    for (const Kind kind : {Kind::Entity, Kind::Entity2D, Kind::Vornel}) {
        CreatedObject& creature = Spawn({.kind = kind});
        creature.Attack->StartAttackSingleTarget(&arena.Player());
        Settle();
        // The hand is tilted, so that standing upright after the landing has to be regained.
        SceneObject& hand = arena.Build("{position: [5, 3, 5], rotation: [25, 40, 0]}");

        creature.OnDragStart(hand);
        arena.Run(1);
        // The chase goes on in name only: it must not pull the creature out of the hand.
        EXPECT_THAT(creature.Object().Position(), IsNear({5, 3, 5}));
        creature.OnDragEnd();

        EXPECT_TRUE(arena.RunUntil([&] { return creature.Attack->IsAttack; }, 12));
        EXPECT_THAT(creature.Object().Up(), IsNear(kUp, 0.02F));
        // Cleared away so that the next kind starts alone at the same spot.
        creature.Object().Destroy();
    }
}

}
}
