/*
 * Looks over the whole game between frames and ends the test at the first thing out of order.
 * CheckInvariants walks every loaded scene and, where the game's scope exists, compares the
 * registry of creatures with those in the scene. CheckNothingIsHeld is apart, since it holds only
 * after all input has been let go.
 */
#include "playthroughs/monkey/Invariants.h"

#include <algorithm>

#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "model/CreatedObjectsCollection.h"
#include "platform/render/Camera.h"
#include "platform/ui/widgets/Joystick.h"
#include "player/controls/JSCustomButton.h"
#include "player/controls/PressHoldInput.h"
#include "shell/scopes/GameLifetimeScope.h"

namespace support {
namespace {

using model::CreatedObject;
using model::CreatedObjectTeamType;

void CheckPlacements(Playtest& game, const SceneObject& object) {
    const Transform& local = object.LocalTransform();
    // One bad component of a rotation makes its length bad too, so the length stands for all of
    // them. Local values are used so that the failure names the object at fault, not a child that
    // inherits its placement.
    if (!IsFinite(local.position) || !IsFinite(local.scale) || !std::isfinite(glm::length(local.rotation))) {
        game.Fail(fmt::format("the placement of {} is not a number", object.Path()));
    }
    for (const SceneObject* child : object.Children()) CheckPlacements(game, *child);
}

void CheckRegistry(Playtest& game, model::CreatedObjectsCollection& registry) {
    const auto& unteamed = registry.CreatedEntityObject();
    const auto& blue = registry.BlueEntityObjects();
    const auto& red = registry.RedEntityObjects();
    const auto& teamed = registry.TeamEntityObjects();

    size_t living = 0;
    for (const CreatedObject* one : game.FindAll<CreatedObject>(Search::IncludeInactive)) {
        // Only what can both attack and be hurt belongs in the registry; props are passed over.
        if (!one->Attack || !one->Health) continue;
        if (!std::isfinite(one->Health->CurrentHealth())) game.Fail(one->Object().Path() + " has no number as health");

        const int alive = one->Health->IsDeadFlag() ? 0 : 1;
        const CreatedObjectTeamType side = one->Attack->TeamType;
        const auto expectListed = [&](const char* name, const auto& list, bool belongs) {
            const auto times = std::count(list.begin(), list.end(), one);
            // A living creature must be listed exactly once where it belongs and nowhere else, and
            // a dead one nowhere. A living blue one is expected once in blue and teamed, and 0
            // times in unteamed and red; a double entry counts 2 and fails.
            if (times == (belongs ? alive : 0)) return;
            game.Fail(fmt::format("{}, {} and on side {}, is {} times among the {}", one->Object().Path(),
                                  alive == 1 ? "alive" : "dead", static_cast<int>(side), times, name));
        };
        expectListed("unteamed", unteamed, side == CreatedObjectTeamType::None);
        expectListed("blue", blue, side == CreatedObjectTeamType::Blue);
        expectListed("red", red, side == CreatedObjectTeamType::Red);
        expectListed("teamed", teamed, side != CreatedObjectTeamType::None);
        living += alive;
    }
    // The loop starts from the creatures, so it cannot see an entry that belongs to none of them.
    // The sums can: with 5 living, 2 unteamed and 4 teamed make 6, so one entry is left over.
    if (unteamed.size() + teamed.size() != living || blue.size() + red.size() != teamed.size()) {
        game.Fail("the registry lists something that is no living creature");
    }
}

}

void CheckInvariants(Playtest& game) {
    SceneLoader& scenes = game.GetWorld().Scenes();
    // In the middle of a change there may be no scene or two, so the rules are taken up again
    // afterwards.
    if (scenes.IsChanging()) return;

    const std::vector<Scene*> loaded = scenes.Loaded();
    const auto contentScenes = std::ranges::count(loaded, false, &Scene::IsPersistent);
    // The persistent scene is the boot scene. It stays loaded throughout, but must not be the
    // active one.
    if (contentScenes != 1 || scenes.Active().IsPersistent()) {
        game.Fail(fmt::format("{} scenes are loaded besides the boot scene", contentScenes));
    }
    for (const Scene* scene : loaded) {
        for (const SceneObject* root : scene->Roots()) CheckPlacements(game, *root);
    }
    if (std::ranges::none_of(game.FindAll<Camera>(), &Camera::IsDrawing)) game.Fail("no camera is drawing");
    // Without this scope there is no registry to compare.
    if (const auto* scope = game.GetWorld().FindComponent<shell::GameLifetimeScope>()) {
        CheckRegistry(game, scope->GetContainer().Resolve<model::CreatedObjectsCollection>());
    }
}

void CheckNothingIsHeld(Playtest& game) {
    const auto expect = [&](const Component& control, bool isHeld) {
        if (isHeld) game.Fail(control.Object().Path() + " is stuck");
    };
    // Inactive controls are searched too, as one that was switched off while held may have missed
    // its release.
    for (const auto* button : game.FindAll<player::JSCustomButton>(Search::IncludeInactive)) {
        expect(*button, button->IsButtonPressed());
    }
    for (const auto* button : game.FindAll<player::PressHoldInput>(Search::IncludeInactive)) {
        expect(*button, button->buttonPressed);
    }
    for (const auto* stick : game.FindAll<Joystick>(Search::IncludeInactive))
        expect(*stick, stick->Direction() != Vec2(0));
}

}
