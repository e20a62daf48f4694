/*
 * Gathers rigid meshes into world-space solids, one for each non-null entry of the skin, placed by
 * the world matrix of a bone. The bounds and the drawing take that matrix from the same helper, so
 * the box fits what is drawn.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/render/Scenery.h"

namespace platform {

void SkinnedMeshRenderer::Describe(Schema<SkinnedMeshRenderer>& schema) {
    schema.Base<Visual>();
    schema.Field("skin", &SkinnedMeshRenderer::skin).NotEmpty();
    schema.Field("rootBone", &SkinnedMeshRenderer::rootBone);
    schema.Field("bones", &SkinnedMeshRenderer::bones);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds bounds;
    for (std::size_t piece = 0; piece < skin.size(); ++piece)
        if (skin[piece]) bounds.Include(skin[piece]->LocalBounds().Transformed(PoseOf(piece)));
    return bounds;
}

void SkinnedMeshRenderer::AddTo(Scenery& scenery) const {
    const Outline* outline = ShownOutline();
    for (std::size_t piece = 0; piece < skin.size(); ++piece)
        if (skin[piece])
            scenery.solids.emplace_back(*skin[piece], PoseOf(piece), Object().GetLayer(), color).outline = outline;
}

Mat4 SkinnedMeshRenderer::PoseOf(std::size_t piece) const {
    // The list of bones may be shorter than the skin: with three pieces and one bone, pieces 1 and
    // 2 go to the root bone, as does a piece whose entry is null.
    const Ref<SceneObject>& bone = piece < bones.size() && bones[piece] ? bones[piece] : rootBone;
    return (bone ? *bone : Object()).WorldTransform().Matrix();
}

}
