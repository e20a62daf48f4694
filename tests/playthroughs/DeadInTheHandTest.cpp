#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/tools/PlayerDragging.h"
#include "support/Catalogue.h"
#include "support/Playtest.h"

namespace support {
namespace {

using model::CreatedObject;

struct DeadInTheHand {
    std::string_view entry;
    bool fallsAway;  // as a ragdoll; the walking machine folds its legs, which still reach for the ground
};
constexpr DeadInTheHand kCreatures[] = {
    {"catalogue/creatures/brawler", true},
    {"catalogue/creatures/singers/lala", true},
    {"catalogue/creatures/earl-stilts", false},
};

const model::CreatedObject_SO& EntryAt(Playtest& game, std::string_view path) {
    for (const model::CreatedObject_SO* entry : AllEntries(game.GetWorld().GetContent())) {
        if (entry->Path() == path) return *entry;
    }
    game.Fail(fmt::format("there is no entry {}", path));
}

/// The player's hand reaches no further from the eye than where it rests, and a dead body, fallen away, lifts it no
/// more than a living one held as high.
constexpr float kReach = 4.6F;
constexpr float kRise = 0.1F;

/// A creature that dies while it is carried stays in the hand until it is cleared away. The hand stays within reach,
/// and over a body that falls away as a ragdoll it does not rise; let go, the creature leaves nothing solid behind, in
/// the way or under the crosshair, where no body shows.
TEST(Playthrough, ACreatureThatDiesInTheHandStaysWithinReachAndLeavesNoSolidWhenLetGo) {
    for (const auto& [entry, fallsAway] : kCreatures) {
        SCOPED_TRACE(entry);
        Playtest game({.scene = "Meadow"});
        game.PlacePlayer({0, 0.1F, 0});
        game.Spawn(entry, {0, 0, 4});
        game.Wait(1);
        SceneObject& creature = game.SpawnedFrom(EntryAt(game, entry));
        CreatedObject& root = creature.Require<CreatedObject>();
        game.AimAt(creature);
        game.Tap("DragButton");
        ASSERT_TRUE(game.Find<player::PlayerDragging>().IsDragging());
        game.AimAt(game.Player().Position() + Vec3(0, 0, 6));

        const SceneObject& hand = game.Find("DragPoint");
        const SceneObject& eye = game.Find("MainCamera");
        const float heldAt = hand.Position().y;
        root.Health->TakeDamage(root.Health->CurrentHealth(), nullptr, nullptr);
        for (float time = 0; time < 2.5F; time += 0.1F) {
            game.Wait(0.1F);
            ASSERT_LT(glm::distance(hand.Position(), eye.Position()), kReach) << time << " s after its death";
            if (fallsAway) {
                ASSERT_LT(hand.Position().y, heldAt + kRise) << time << " s after its death";
            }
        }

        game.Tap("DragButton");
        ASSERT_FALSE(game.Find<player::PlayerDragging>().IsDragging());
        game.Step(2);
        EXPECT_FALSE(root.Collider->IsRunning()) << "its body, switched off at its death";
        game.AimAt(root.Object().WorldTransform().TransformPoint(root.Collider->Center()));
        game.Step(2);
        EXPECT_FALSE(game.IsShown("BlueTeamButton")) << "the side buttons, for a body that is not there";

        // Walked straight through where it was let go, the player keeps its pace.
        game.PlacePlayer({creature.Position().x, 0.1F, creature.Position().z - 3});
        const Vec3 start = game.Player().Position();
        game.AimAt(start + Vec3(0, 1.6F, 20));  // level, for the walk's full pace
        const HeldFinger stick = game.PushJoystick({0, 1});
        game.Wait(1);
        EXPECT_GT(glm::distance(Flattened(start), Flattened(game.Player().Position())), 6) << "walking through";
    }
}

}
}
