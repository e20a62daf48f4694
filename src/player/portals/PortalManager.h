#pragma once

#include "Prelude.h"

namespace player {

/// Marks a scene as holding the portal pair.
class PortalManager final : public Component {
public:
    static void Describe(Schema<PortalManager>& schema) {
        schema.Field("PortalMainObject", &PortalManager::PortalMainObject);
    }

    static inline Ref<PortalManager> Instance;

    Ref<SceneObject> PortalMainObject;

private:
    void OnStart() override { Instance = this; }
};

}
