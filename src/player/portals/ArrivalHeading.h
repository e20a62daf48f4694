#pragma once

#include "Prelude.h"

namespace player {

/// Holds the way out of a portal as a `PortalTransition` reads it, with the Euler angles negated.
class ArrivalHeading final : public Component {
public:
    static void Describe(Schema<ArrivalHeading>& schema) { schema.Field("wayOut", &ArrivalHeading::wayOut).Required(); }

private:
    void OnFrame() override { Object().SetRotation(FromEuler(-wayOut->EulerAngles())); }

    Ref<SceneObject> wayOut;
};

}
