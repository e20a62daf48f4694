/*
 * Registers the rendering types with a registry in one call. The list holds assets such as Sprite
 * as well as components, and a new type must join it to be registered here.
 */
#include "platform/render/Types.h"

#include "platform/assets/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sky.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void AddRenderTypes(TypeRegistry& types) {
    types.Add<Camera, FollowCamera, LineRenderer, Mesh, MeshRenderer, Outline, ParticleEffect, SkinnedMeshRenderer, Sky,
              Sprite, SpriteRenderer>();
}

}
