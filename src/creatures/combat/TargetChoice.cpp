/*
 * Pairs creatures with enemies from the registry's lists and hands each pair to
 * StartAttackSingleTarget. Sided creatures get a random pick, and so do the unteamed while anyone
 * has a side; otherwise the unteamed are linked in a ring.
 */
#include "creatures/combat/TargetChoice.h"

#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "model/CreatedObject.h"
#include "model/CreatedObjectsCollection.h"

namespace creatures {

using model::CreatedObjectTeamType;
using List = model::CreatedObjectsCollection::List;

void TargetChoice::ChooseFor(CreatedEntityObjectAttack& attack) {
    if (SceneObject* enemy = PickEnemyOf(attack.TeamType)) {
        attack.StartAttackSingleTarget(enemy);
    } else if (attack.TeamType == CreatedObjectTeamType::None) {
        FormRing();
    }
}

void TargetChoice::ChooseForAll() {
    const auto chooseFor = [this](const List& creatures, CreatedObjectTeamType team) {
        // Picks anew for each creature, so a side spreads over its enemies. A null pick is ignored
        // by the callee.
        for (const auto& creature : creatures) creature->Attack->StartAttackSingleTarget(PickEnemyOf(team));
    };
    chooseFor(_registry.BlueEntityObjects(), CreatedObjectTeamType::Blue);
    chooseFor(_registry.RedEntityObjects(), CreatedObjectTeamType::Red);
    if (_registry.TeamEntityObjects().empty()) {
        FormRing();
    } else {
        chooseFor(_registry.CreatedEntityObject(), CreatedObjectTeamType::None);
    }
}

SceneObject* TargetChoice::PickEnemyOf(CreatedObjectTeamType team) {
    const auto pick = [this](const List& list) { return list.empty() ? nullptr : &_random.Pick(list)->Object(); };
    if (team == CreatedObjectTeamType::None) return pick(_registry.TeamEntityObjects());
    SceneObject* enemy =
        pick(team == CreatedObjectTeamType::Blue ? _registry.RedEntityObjects() : _registry.BlueEntityObjects());
    // The own side's list is not searched, so Blue without Red or unteamed creatures gets null.
    return enemy != nullptr ? enemy : pick(_registry.CreatedEntityObject());
}

void TargetChoice::FormRing() {
    const List& ring = _registry.CreatedEntityObject();
    // A lone creature would be its own neighbour.
    if (ring.size() < 2) return;
    for (size_t index = 0; index < ring.size(); ++index) {
        // The remainder closes the ring: of three creatures, 0 takes 1, 1 takes 2 and 2 takes 0.
        ring[index]->Attack->StartAttackSingleTarget(&ring[(index + 1) % ring.size()]->Object());
    }
}

}
