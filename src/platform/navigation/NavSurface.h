#pragma once

#include "platform/navigation/BakeSettings.h"
#include "platform/scene/Component.h"

namespace platform {

/// Gives its scene a navigation mesh, baked at its start from the static colliders round its object.
/// A world has one mesh at a time, and a scene without this component pays nothing.
class NavSurface final : public BuiltInComponent {
public:
    static void Describe(Schema<NavSurface>& schema);

private:
    void OnStart() override;
    void OnDestroy() override;

    Vec3 size{200, 60, 200};  // of the box to cover, centred on the object
    LayerMask layers = LayerMask::All();
    BakeSettings bake;
};

}
