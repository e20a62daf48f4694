#pragma once

#include <vector>

#include "Prelude.h"

namespace platform {
class SkinnedMeshRenderer;
}

namespace utilities {

/// Designer commands that dress a figure: remember one skin's skeleton, and put another skin on it.
class SkinnedMeshRendererAttachment final : public Component {
public:
    static void Describe(Schema<SkinnedMeshRendererAttachment>& schema);

    /// Gives it the remembered skeleton.
    void Attach(SkinnedMeshRenderer& toAttach) const;

private:
    void CacheBones();
    void AttachSkinnedMeshRenderer() const { Attach(*skinnedMeshRendererToAttach); }

    Ref<SkinnedMeshRenderer> attachedSkinnedMeshRenderer;  // whose skeleton is taken
    Ref<SkinnedMeshRenderer> skinnedMeshRendererToAttach;
    Ref<SceneObject> rootBone;
    std::vector<Ref<SceneObject>> bones;
};

}
