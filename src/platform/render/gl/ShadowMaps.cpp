#include "platform/render/gl/ShadowMaps.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Scenery.h"
#include "platform/render/View.h"
#include "platform/render/gl/FrameUniforms.h"
#include "platform/render/gl/Shaders.h"
#include "platform/render/gl/SolidDrawer.h"

namespace platform::gl {
namespace {

constexpr float kFarOverNear = 5;
/// How far ahead of the eye a map's centre lies, as a share of its radius.
constexpr float kLead = 0.7F;
/// Along the sun's rays, either way from the eye, in near radii.
constexpr float kDepthOverNear = 12;
constexpr float kToleranceInTexels = 2;
/// The share of the near map beyond which the far one may be read, filtering included.
constexpr float kNearOnly = 0.93F;
/// In units. What the player holds is shaded by the same maps, and may reach this far out of the view.
constexpr float kViewMargin = 1;

std::vector<const Solid*> SolidsThatShade(const View& view, const Scenery& scenery, Vec3 sunRay) {
    const Frustum seen(view.WorldToClip());
    std::vector<const Solid*> solids;
    for (const Solid& solid : scenery.solids)
        if (solid.castsShadow && view.layers.Contains(solid.layer) &&
            seen.MayTouchSwept(solid.centre, solid.radius + kViewMargin, sunRay))
            solids.push_back(&solid);
    return solids;
}

bool IsWellInside(const Solid& solid, const Mat4& worldToMap, float mapRadius) {
    const Vec2 place = glm::abs(Vec2(worldToMap * Vec4(solid.centre, 1)));
    return std::max(place.x, place.y) + solid.radius / mapRadius < kNearOnly;
}

}

ShadowMaps::ShadowMaps(int texelsPerSide)
    : _texelsPerSide(texelsPerSide), _program(shaders::kSolidVertex, shaders::kDepthFragment) {
    Bind(Unit::Shadows, _depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, 2 * texelsPerSide, texelsPerSide);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

void ShadowMaps::Draw(const Scenery& scenery, const View& view, float nearRadius, SolidDrawer& solids,
                      FrameUniforms& uniforms) const {
    const Quat toLight = glm::conjugate(LookRotation(-Vec3(uniforms.block.toSun)));
    const auto side = static_cast<float>(_texelsPerSide);
    const std::array radii{nearRadius, nearRadius * kFarOverNear};
    std::array<Vec2, 2> centres{};
    std::array<Mat4, 2> worldToMap{};
    const std::vector<const Solid*> shading = SolidsThatShade(view, scenery, -Vec3(uniforms.block.toSun));

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 2);
    _program.Use();
    for (std::size_t map = 0; map < radii.size(); ++map) {
        const float texel = 2 * radii[map] / side;
        // Moving by whole texels only keeps the shadows' edges from crawling.
        centres[map] =
            glm::round(Vec2(toLight * (view.eye + view.rotation * kForward * radii[map] * kLead)) / texel) * texel;
        const Mat4 scale = glm::scale(Mat4(1), 1.0F / Vec3(radii[map], radii[map], nearRadius * kDepthOverNear));
        worldToMap[map] = glm::translate(scale, -Vec3(centres[map], (toLight * view.eye).z)) * glm::mat4_cast(toLight);

        const Frustum frustum(worldToMap[map]);
        std::vector<SolidDrawer::Item> casters;
        for (const Solid* solid : shading) {
            if (solid->radius <= 2 * texel || !frustum.Touches(solid->centre, solid->radius)) continue;
            // The far map is read only where the near one ends.
            if (map > 0 && IsWellInside(*solid, worldToMap[0], nearRadius)) continue;
            casters.emplace_back(*solid, texel * kToleranceInTexels, Vec4(1), SolidDrawer::Triangles::Opaque);
        }
        SolidDrawer::Group(casters);

        glViewport(static_cast<int>(map) * _texelsPerSide, 0, _texelsPerSide, _texelsPerSide);
        uniforms.block.worldToClip = worldToMap[map];
        uniforms.Upload();
        solids.Draw(casters);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);

    const Mat4 toDepthRange = glm::scale(glm::translate(Mat4(1), Vec3(0, 0, 0.5F)), Vec3(1, 1, 0.5F));
    uniforms.block.worldToShadow = toDepthRange * worldToMap[0];
    uniforms.block.farShadow = Vec4((centres[0] - centres[1]) / radii[1], 1 / kFarOverNear, 0);
    uniforms.block.shadowTexel = Vec4(2 * radii[0] / side, 2 * radii[1] / side, side, 0);
    Bind(Unit::Shadows, _depth);
}

}
