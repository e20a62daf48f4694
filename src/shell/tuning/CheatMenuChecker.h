#pragma once

#include "Prelude.h"
#include "player/Crosshair.h"

namespace model {
class CreatedObject;
}

namespace shell {

/// Finds the creature to tune. It keeps to the one it has found until the crosshair is on nothing at all.
class CheatMenuChecker final : public Component {
public:
    static void Describe(Schema<CheatMenuChecker>& schema);

    model::CreatedObject* CurrentEntity() const { return _currentEntity.Get(); }

    Event<model::CreatedObject&> OnEntityChecked;

private:
    void OnCreate() override { _crosshair = player::Crosshair(GetWorld()); }
    void OnFrame() override;

    float rayLength = 0;
    LayerMask rayLayer;

    player::Crosshair _crosshair;
    Ref<model::CreatedObject> _currentEntity;
};

}
