#pragma once

#include "Prelude.h"
#include "model/CreatedObjectTeamType.h"
#include "platform/inject/Container.h"
#include "player/Crosshair.h"

namespace creatures {
class CreatedEntityObjectAttack;
}

namespace model {
class CreatedObjectsCollection;
}

namespace player {

class PlayerUIController;

/// Offers the blue and the red button for the creature in the crosshair, and puts it on that side.
class PlayerTeamChanger final : public Component, public IInjectable {
public:
    static void Describe(Schema<PlayerTeamChanger>& schema);

    void Inject(Container& container) override;

    /// Blue or red. Does nothing if the selected creature is dead or gone.
    void ChangeTeam(model::CreatedObjectTeamType type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Select(creatures::CreatedEntityObjectAttack* creature);

    Ref<PlayerUIController> playerUIController;
    LayerMask entitiesLayer;
    float rayLength = 0;

    Ref<model::CreatedObjectsCollection> _createdObjectsCollection;
    Ref<creatures::CreatedEntityObjectAttack> _currentCreatedEntityObject;
    Crosshair _crosshair;
};

}
