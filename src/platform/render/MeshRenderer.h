#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Visual.h"

namespace platform {

/// Shows a mesh at its object.
class MeshRenderer final : public Visual {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    Bounds WorldBounds() const override;
    void AddTo(Scenery& scenery) const override;

    const Mesh* shapes = nullptr;
    bool castShadows = true;
    /// Whether an outline on or above its object takes it in.
    bool outlined = true;
    Material material;
};

}
