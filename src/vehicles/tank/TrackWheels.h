#pragma once

#include "Prelude.h"

namespace vehicles {

/// Turns the wheels inside one of a tank's tracks, its object's children, along with an unseen wheel that never steers.
class TrackWheels final : public Component {
public:
    static void Describe(Schema<TrackWheels>& schema) { schema.Field("leader", &TrackWheels::leader).Required(); }

private:
    void OnLateFrame() override {
        for (SceneObject* wheel : Object().Children()) wheel->SetLocalRotation(leader->LocalRotation());
    }

    Ref<SceneObject> leader;
};

}
