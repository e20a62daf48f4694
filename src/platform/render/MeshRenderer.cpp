/*
 * Hands the mesh to the frame's scenery as one solid placed by its object's world transform;
 * without a mesh it adds nothing and its bounds are empty.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Scenery.h"

namespace platform {

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Base<Visual>();
    schema.Field("shapes", &MeshRenderer::shapes).Required();
    schema.Field("castShadows", &MeshRenderer::castShadows);
    schema.Field("outlined", &MeshRenderer::outlined);
}

Bounds MeshRenderer::WorldBounds() const {
    return shapes ? shapes->LocalBounds().Transformed(Object().WorldTransform().Matrix()) : Bounds();
}

void MeshRenderer::AddTo(Scenery& scenery) const {
    if (!shapes) return;
    Solid& solid = scenery.solids.emplace_back(*shapes, Object().WorldTransform().Matrix(), Object().GetLayer(), color);
    solid.outline = outlined ? ShownOutline() : nullptr;
    solid.screen = material.shader == Shader::ScreenCut ? material.mainTexture.get() : nullptr;
    // Read after `screen` is set: a solid that shows a texture casts no shadow, whatever
    // `castShadows` says.
    solid.castsShadow = castShadows && !solid.screen;
}

}
