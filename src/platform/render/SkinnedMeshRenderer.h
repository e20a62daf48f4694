#pragma once

#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Visual.h"

namespace platform {

/// A skin of rigid pieces, each worn by the bone of the same index. Given another skeleton's bones, it moves with
/// those.
class SkinnedMeshRenderer final : public Visual {
public:
    static void Describe(Schema<SkinnedMeshRenderer>& schema);

    Bounds WorldBounds() const override;
    void AddTo(Scenery& scenery) const override;

    std::vector<const Mesh*> skin;
    /// Wears the pieces whose bone is missing. Without one, the renderer's own object does.
    Ref<SceneObject> rootBone;
    std::vector<Ref<SceneObject>> bones;

private:
    Mat4 PoseOf(std::size_t piece) const;
};

}
