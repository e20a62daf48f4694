#pragma once

#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/Schema.h"
#include "platform/core/Math.h"
#include "platform/scene/Layer.h"

namespace platform {

/// Keeps one layer's colliders from meeting those of some others.
struct IgnoredLayers {
    static void Describe(Schema<IgnoredLayers>& schema);

    Layer layer;
    LayerMask ignores;
};

/// Gravity, and which layers pass through each other. Layers that no rule names collide.
struct PhysicsSettings : Asset {
    static constexpr std::string_view kSection = "physics";
    static void Describe(Schema<PhysicsSettings>& schema);

    Vec3 gravity{0, -9.81F, 0};
    std::vector<IgnoredLayers> layerRules;
};

}
