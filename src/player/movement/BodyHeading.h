#pragma once

#include "Prelude.h"

namespace player {

/// Turns the player's figure the way the view faces, since the player's own object never turns.
/// Switched off, as in a vehicle, it leaves the figure facing its parent's way.
class BodyHeading final : public Component {
public:
    static void Describe(Schema<BodyHeading>& schema) { schema.Field("view", &BodyHeading::view).Required(); }

private:
    void OnLateFrame() override { Object().SetRotation(LookRotation(Flattened(view->Forward()))); }
    void OnDisable() override { Object().SetLocalRotation(kNoRotation); }

    Ref<SceneObject> view;
};

}
