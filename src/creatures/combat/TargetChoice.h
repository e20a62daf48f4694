#pragma once

#include "Prelude.h"
#include "model/CreatedObjectTeamType.h"

namespace model {
class CreatedObjectsCollection;
}

namespace creatures {

class CreatedEntityObjectAttack;

/// Who fights whom. A side fights the other, or failing that the unteamed. The unteamed fight those with a side, or
/// failing that each other, in a ring. A creature for whom there is nobody keeps the target that it has.
class TargetChoice {
public:
    TargetChoice(model::CreatedObjectsCollection& registry, Random& random) : _registry(registry), _random(random) {}

    /// For one creature; if it comes to the ring, for all in it.
    void ChooseFor(CreatedEntityObjectAttack& attack);
    void ChooseForAll();

private:
    /// Null if there is nobody.
    SceneObject* PickEnemyOf(model::CreatedObjectTeamType team);
    void FormRing();

    model::CreatedObjectsCollection& _registry;
    Random& _random;
};

}
