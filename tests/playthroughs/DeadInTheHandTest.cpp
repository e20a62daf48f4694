#include <functional>

#include "creatures/body/RagdollOperations.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "model/PlayableCreature.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "player/portals/Portal.h"
#include "player/tools/PlayerDragging.h"
#include "support/Catalogue.h"
#include "support/DrawnDepth.h"
#include "support/Playtest.h"

namespace support {
namespace {

using model::CreatedObject;

/// Every creature of the catalogue that the player may carry: all but the bosses.
std::vector<std::string> CarriedCreatures() {
    Playtest game({.scene = "Meadow"});
    std::vector<std::string> creatures;
    for (const model::CreatedObject_SO* entry : AllEntries(game.GetWorld().GetContent())) {
        if (model::IsPlayableCreature(entry->GetCreatedObjectType())) creatures.emplace_back(entry->Path());
    }
    return creatures;
}

const model::CreatedObject_SO& EntryAt(Playtest& game, std::string_view path) {
    for (const model::CreatedObject_SO* entry : AllEntries(game.GetWorld().GetContent())) {
        if (entry->Path() == path) return *entry;
    }
    game.Fail(fmt::format("there is no entry {}", path));
}

/// The bodies that the simulation moves on their own: the bones of a creature dead as a ragdoll.
std::vector<Ref<RigidBody>> LooseBodiesOf(const SceneObject& creature) {
    std::vector<Ref<RigidBody>> loose;
    for (RigidBody* body : creature.GetComponentsInChildren<RigidBody>()) {
        if (body->IsLoose()) loose.push_back(body);
    }
    return loose;
}

LayerMask TurfOf(Playtest& game) {
    return LayerMask::Of(ReadAs<Layer>(Node::Parse("Default", "test"), {game.GetWorld().GetContent()}));
}

/// The player's hand reaches no further from the eye than where it rests, and a dead body, fallen away, lifts it no
/// more than a living one held as high.
constexpr float kReach = 4.6F;
constexpr float kRise = 0.1F;
/// A ragdoll still settles a little, seconds after its death, by a tenth of a unit; swung by the hand, the middle of
/// its bones went 0.3 units and more.
constexpr float kStir = 0.2F;
/// A body at rest on the turf reaches a little into it, or stands as much clear of it.
constexpr float kOnTheTurf = 0.1F;
constexpr float kShrinksAfter = 6;  // seconds after its death
constexpr float kClearedAfter = 6.3F;

/// A creature of the catalogue, carried in the player's hand on the meadow, where the stage is set for it to die.
class DeadInTheHand {
public:
    DeadInTheHand(Playtest& game, std::string_view entry, Vec3 spawnAt) : _game(game), _hand(game.Find("DragPoint")) {
        game.Spawn(entry, spawnAt);
        game.Wait(1);
        _creature = game.SpawnedFrom(EntryAt(game, entry));
        _root = _creature->GetComponentInChildren<CreatedObject>();
        // The model holds a ragdoll that death switches on, or else the root is all its body.
        fallsAway = _creature->GetComponentInChildren<creatures::RagdollOperations>() != nullptr;
        game.AimAt(*_creature);
        game.Tap("DragButton");
        if (!IsCarried()) game.Fail("it is not carried");
        game.AimAt(game.Player().Position() + Vec3(0, 0, 6));
    }

    bool IsCarried() {
        return _game.Find<player::PlayerDragging>().IsDragging() && _root && _root->Object().IsUnder(_hand);
    }
    bool IsCleared() const { return !_root; }
    const SceneObject& Hand() const { return _hand; }
    SceneObject& Creature() { return *_creature; }
    CreatedObject& Root() { return *_root; }

    void Kill() { _root->Health->TakeDamage(_root->Health->CurrentHealth(), nullptr, nullptr); }

    bool fallsAway = false;

private:
    Playtest& _game;
    const SceneObject& _hand;
    Ref<SceneObject> _creature;
    Ref<CreatedObject> _root;
};

/// A creature that dies while it is carried stays in the hand until it is let go. A ragdoll falls away from the hand,
/// which stays within reach and does not rise over it; a creature with no ragdoll is held whole. Let go up in the air,
/// it comes down onto the turf, and once it lies there it leaves nothing solid behind, in the way or under the
/// crosshair: a ragdoll's root stands where no body shows, and a creature held whole fell on its living shape, which
/// its collapse no longer fills.
TEST(Playthrough, ACreatureThatDiesInTheHandStaysThereUntilLetGoAndThenComesDownOntoTheTurf) {
    for (const std::string& entry : CarriedCreatures()) {
        SCOPED_TRACE(entry);
        Playtest game({.scene = "Meadow"});
        game.PlacePlayer({0, 0.1F, 0});
        DeadInTheHand dead(game, entry, {0, 0, 4});
        const SceneObject& eye = game.Find("MainCamera");
        const float heldAt = dead.Hand().Position().y;
        DrawnDepth depth(game.GetWorld());

        dead.Kill();
        for (float time = 0.1F; time < 2.5F; time += 0.1F) {
            game.Wait(0.1F);
            ASSERT_TRUE(dead.IsCarried()) << time << " s after its death";
            ASSERT_LT(glm::distance(dead.Hand().Position(), eye.Position()), kReach) << time << " s after its death";
            if (dead.fallsAway) {
                ASSERT_LT(dead.Hand().Position().y, heldAt + kRise) << time << " s after its death";
            } else {
                ASSERT_THAT(dead.Root().Object().Position(), IsNear(dead.Hand().Position(), 0.01F))
                    << "its body, held whole, " << time << " s after its death";
            }
        }
        if (dead.fallsAway) {
            EXPECT_LT(depth.Of(dead.Creature()), kOnTheTurf) << "its body, fallen onto the turf under the hand";
            EXPECT_GT(depth.Of(dead.Creature()), -kOnTheTurf) << "its body, fallen onto the turf under the hand";
        }

        // Held up high, and let go in the air.
        game.AimAt(game.Player().Position() + Vec3(0, 3.2F, 6));
        ASSERT_TRUE(dead.IsCarried()) << "held up";
        ASSERT_GT(dead.Hand().Position().y, 1.5F) << "the hand, held up";
        game.Tap("DragButton");
        ASSERT_FALSE(game.Find<player::PlayerDragging>().IsDragging());
        game.Wait(1.5F);
        ASSERT_FALSE(dead.IsCleared());
        EXPECT_GT(depth.Of(dead.Creature()), -kOnTheTurf) << "let go, it has come down onto the turf";

        if (!dead.fallsAway) {
            const Vec3 feet = dead.Root().Object().Position();
            const auto turf = game.Get<Physics>().Raycast({feet + kUp * 50.0F, -kUp}, 100, TurfOf(game));
            ASSERT_TRUE(turf) << "the turf under it";
            EXPECT_NEAR(feet.y, turf->point.y, 0.05F) << "let go, it has come down onto the turf";
        }
        // Its living shape, which the dead no longer fill, stands nowhere: not under the crosshair, nor in the way.
        CreatedObject& root = dead.Root();
        EXPECT_FALSE(root.Collider->IsRunning()) << "its root's collider, once it lies still";
        game.AimAt(root.Object().WorldTransform().TransformPoint(root.Collider->Center()));
        game.Step(2);
        EXPECT_FALSE(game.IsShown("BlueTeamButton")) << "the side buttons, for a body that is not there";

        // Walked straight through where it was let go, the player keeps its pace.
        const Vec3 letGo = root.Object().Position();
        game.PlacePlayer({letGo.x, 0.1F, letGo.z - 3});
        const Vec3 start = game.Player().Position();
        game.AimAt(start + Vec3(0, 1.6F, 20));  // level, for the walk's full pace
        const HeldFinger stick = game.PushJoystick({0, 1});
        game.Wait(1);
        EXPECT_GT(glm::distance(Flattened(start), Flattened(game.Player().Position())), 6) << "walking through";
    }
}

/// A creature held whole, dead and let go onto another's head, stays upright on it while it stands there, and comes
/// down onto the turf when it goes: tipped off, a flat one's picture lay edge-on and vanished, and laid down on the
/// head, its body hung in the air once the head had gone.
TEST(Playthrough, ACreatureHeldWholeDeadAndLetGoOnAnothersHeadComesDownWhenThatGoes) {
    int heldWhole = 0;
    for (const std::string& entry : CarriedCreatures()) {
        SCOPED_TRACE(entry);
        Playtest game({.scene = "Meadow"});
        game.PlacePlayer({0, 0.1F, 0});
        game.Spawn("catalogue/creatures/big-ted", {0, 0, 4.5F});
        game.Wait(0.5F);
        const Ref<SceneObject> under = &game.FindAll<CreatedObject>().back()->Object();
        DeadInTheHand dead(game, entry, {3, 0, 4});
        if (dead.fallsAway) continue;
        ++heldWhole;
        game.AimAt(game.Player().Position() + Vec3(0, 4.5F, 4.5F));  // over Big Ted's head
        dead.Kill();
        game.Wait(0.5F);
        game.Tap("DragButton");
        game.Wait(1.5F);
        const SceneObject& body = dead.Root().Object();
        EXPECT_GT(body.Position().y, 1) << "on Big Ted's head";

        under->Destroy();  // as the bin does
        game.Wait(1.5F);
        EXPECT_NEAR(body.Position().y, 0, 0.05F) << "come down onto the turf";
        EXPECT_GT(glm::dot(body.Up(), kUp), 0.99F) << "upright";
        EXPECT_FALSE(dead.Root().Collider->IsRunning()) << "its living shape, once it lies still";
    }
    EXPECT_GT(heldWhole, 0) << "kinds with no ragdoll, in the catalogue";
}

/// The middle of the bodies that the simulation moves on its own, as they lie now.
Vec3 MiddleOf(const std::vector<Ref<RigidBody>>& bodies) {
    Vec3 sum(0);
    for (const Ref<RigidBody>& body : bodies) sum += body->Object().Position();
    return sum / static_cast<float>(std::max<size_t>(bodies.size(), 1));
}

/// A creature dead in the hand is carried until it is cleared away, but what the simulation moves of it, the bones of
/// a ragdoll, lies where it fell: the hand does not swing it about as the view turns or the turn buttons are pressed,
/// nor take it through a portal. A creature with no ragdoll is held whole.
TEST(Playthrough, TheBodyOfACreatureDeadInTheHandLiesWhereItFellWhateverTheHandDoes) {
    for (const std::string& entry : CarriedCreatures()) {
        SCOPED_TRACE(entry);
        Playtest game({.scene = "Meadow"});
        game.PlacePlayer({0, 0.1F, 0});
        const SceneObject& player = game.Player();
        const auto& portals = game.Find<player::Portal>();
        game.Tap("CatalogueButton");
        game.Tap("WeaponsTab");
        game.Tap("portal-gunCell");
        game.Wait(1);
        for (const Vec3 spot : {Vec3(-4, 0, -2), Vec3(12, 0, -10)}) {
            game.AimAt(spot);
            game.Tap("ShootButton");
            game.Wait(1);
        }
        game.Tap("PrevButton");  // back to the gravity gun, which carries
        game.PlacePlayer({0, 0.1F, 0});

        DeadInTheHand dead(game, entry, {0, 0, 4});
        dead.Kill();
        const float diedAt = game.GetWorld().Time().Now();
        game.Wait(3);
        const std::vector<Ref<RigidBody>> bodies = LooseBodiesOf(dead.Creature());
        EXPECT_EQ(bodies.empty(), !dead.fallsAway) << "its bones, loose since its death";
        // Each is judged against where its bones lay just before.
        const auto expectLyingStill = [&](std::string_view what, const std::function<void()>& act) {
            const Vec3 lying = MiddleOf(bodies);
            act();
            ASSERT_TRUE(dead.IsCarried()) << "after " << what;
            ASSERT_LT(game.GetWorld().Time().Now() - diedAt, kShrinksAfter) << "before it shrinks away";
            EXPECT_THAT(MiddleOf(bodies), IsNear(lying, kStir)) << "its bones, after " << what;
            if (!dead.fallsAway) {
                EXPECT_THAT(dead.Root().Object().Position(), IsNear(dead.Hand().Position(), 0.01F))
                    << "its body, held whole, after " << what;
            }
        };

        expectLyingStill("a quarter turn of the view", [&] {
            game.AimAt(player.Position() + dead.Hand().Right() * 6.0F + kUp * 0.5F);
            game.Wait(0.2F);
        });
        int presses = 0;
        for (const char* button : {"TurnCreatureButton", "RotateXButton", "RotateYButton", "RotateZButton"}) {
            if (!game.CanTap(button)) continue;
            ++presses;
            expectLyingStill(fmt::format("a press of {}", button), [&] {
                game.Tap(button);
                game.Wait(0.2F);
            });
        }
        EXPECT_GT(presses, 0) << "the carry row's turn buttons, showing";
        expectLyingStill("the player went through the portals", [&] {
            const SceneObject& exit = *portals.PortalB();
            game.AimAt(portals.PortalA()->Position() + kUp * 1.6F);
            const HeldFinger stick = game.PushJoystick({0, 1});
            game.WaitUntil(
                "the player comes out", [&] { return glm::distance(player.Position(), exit.Position()) < 2; }, 3);
        });

        // Held on until it is cleared away.
        while (!dead.IsCleared() && game.GetWorld().Time().Now() - diedAt < kClearedAfter + 0.2F) {
            ASSERT_TRUE(dead.IsCarried()) << game.GetWorld().Time().Now() - diedAt << " s after its death";
            game.Wait(0.1F);
        }
        EXPECT_TRUE(dead.IsCleared());
        EXPECT_FALSE(game.Find<player::PlayerDragging>().IsDragging()) << "once it is cleared";
    }
}

}
}
