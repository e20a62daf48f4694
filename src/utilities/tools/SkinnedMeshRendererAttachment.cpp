/*
 * Copies a skeleton from one skinned mesh renderer into this component, and from there onto
 * another. CacheBones has to come before an attachment, because Attach hands over whatever is
 * stored, even an empty list.
 */
#include "utilities/tools/SkinnedMeshRendererAttachment.h"

#include "platform/render/SkinnedMeshRenderer.h"

namespace utilities {

void SkinnedMeshRendererAttachment::Describe(Schema<SkinnedMeshRendererAttachment>& schema) {
    using Self = SkinnedMeshRendererAttachment;
    schema.Field("attachedSkinnedMeshRenderer", &Self::attachedSkinnedMeshRenderer).Required();
    schema.Field("skinnedMeshRendererToAttach", &Self::skinnedMeshRendererToAttach).Required();
    // Not required, unlike the two renderers above, since Cache Bones can fill in both fields.
    schema.Field("rootBone", &Self::rootBone);
    schema.Field("bones", &Self::bones);
    schema.Command("Cache Bones", &Self::CacheBones);
    schema.Command("Attach Skinned Mesh Renderer", &Self::AttachSkinnedMeshRenderer);
}

void SkinnedMeshRendererAttachment::CacheBones() {
    rootBone = attachedSkinnedMeshRenderer->rootBone;
    bones = attachedSkinnedMeshRenderer->bones;
}

void SkinnedMeshRendererAttachment::Attach(SkinnedMeshRenderer& toAttach) const {
    toAttach.rootBone = rootBone;
    toAttach.bones = bones;
}

}
