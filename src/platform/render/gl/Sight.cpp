#include "platform/render/gl/Sight.h"

#include <algorithm>
#include <utility>

#include "platform/render/Mesh.h"
#include "platform/render/Outline.h"
#include "platform/render/Scenery.h"
#include "platform/render/Texture.h"
#include "platform/render/View.h"

namespace platform::gl {
namespace {

using Triangles = SolidDrawer::Triangles;

constexpr float kOutlineCoarseness = 2;
/// How much of its bounding sphere a mesh is taken to fill, and how near one is taken to be from inside that.
constexpr float kSolidShare = 0.75F;
constexpr float kNearestToLarge = 8;
constexpr float kSmallestRadiusInPixels = 0.7F;

/// Small solids by the hundred are the limbs of a crowd, whose back rows are mostly hidden and can be coarser.
constexpr float kSmallRadius = 1;
constexpr float kFrontRows = 250;
/// Crowding never costs a solid its shape: it stops at a tolerance of this share of the radius.
constexpr float kCrowdedShare = 0.12F;

/// With their distances. In this order, much of what is hidden is never shaded.
std::vector<std::pair<float, const Solid*>> NearestFirst(const Scenery& scenery, const View& view,
                                                         const Frustum& frustum) {
    std::vector<std::pair<float, const Solid*>> seen;
    for (const Solid& solid : scenery.solids)
        if (view.layers.Contains(solid.layer) && frustum.Touches(solid.centre, solid.radius))
            seen.emplace_back(glm::distance(solid.centre, view.eye), &solid);
    std::ranges::sort(seen);
    return seen;
}

}

Sight::Sight(const Scenery& scenery, const View& view, Vec4 window, float pictureHeight, Detail detail) {
    const Frustum frustum(view.WorldToClip(), window);
    const float pixelAtOneUnit = 2 * view.HalfExtent().y / pictureHeight;

    float smallOnesInFront = 0;
    for (const auto& [distance, seen] : NearestFirst(scenery, view, frustum)) {
        const Solid& solid = *seen;
        const float pixel = pixelAtOneUnit * std::max(distance - solid.radius * kSolidShare,
                                                      std::min(solid.radius / 4, kNearestToLarge));
        if (solid.radius <= pixel * kSmallestRadiusInPixels) continue;

        const float usual = pixel * detail.toleranceInPixels;
        const float crowding =
            solid.radius < kSmallRadius ? std::min(smallOnesInFront++ / kFrontRows, detail.mostCrowding) : 1;
        const float tolerance = std::max(usual, std::min(usual * crowding, solid.radius * kCrowdedShare));
        const Vec4 tint(Vec3(solid.tint.ToVec4()), std::clamp(solid.tint.a, 0.0F, 1.0F));
        if (solid.screen || solid.fading) {
            (solid.screen ? screens : seeThrough).emplace_back(solid, tolerance, tint, Triangles::All);
            continue;
        }
        Items& pass = solid.outline ? outlined : solid.mesh->IsAllGlow() ? glowing : opaque;
        pass.emplace_back(solid, tolerance, Vec4(Vec3(tint), 1), Triangles::Opaque);
        if (solid.mesh->HasSeeThroughParts()) seeThrough.emplace_back(solid, tolerance, tint, Triangles::SeeThrough);
        if (const Outline* outline = solid.outline)
            (outline->mode == OutlineMode::Visible ? visibleOutlines : throughOutlines)
                .emplace_back(solid, std::max(tolerance, usual * kOutlineCoarseness),
                              Vec4(Vec3(outline->color.ToVec4()), outline->ShareOfPicture()), Triangles::Opaque);
    }
    for (const Card& card : scenery.cards)
        if (view.layers.Contains(card.layer) &&
            frustum.Touches(card.centre, glm::length(card.right) + glm::length(card.up)))
            (card.cutOut ? cutOuts : softCards).push_back(&card);

    for (Items* items : {&outlined, &opaque, &glowing, &visibleOutlines, &throughOutlines}) SolidDrawer::Group(*items);
    // Patterned solids are mostly ground and walls. Drawn last, and the widest last of all, much of them is hidden
    // before it is shaded.
    const auto patternedWidth = [](const SolidDrawer::Item& item) {
        const Mesh& mesh = *item.solid->mesh;
        return mesh.HasPatterns() ? glm::length(mesh.LocalBounds().Size()) : 0;
    };
    for (Items* items : {&outlined, &opaque}) std::ranges::stable_sort(*items, {}, patternedWidth);

    const auto nearness = [&](Vec3 point) { return -glm::distance(point, view.eye); };
    std::ranges::stable_sort(seeThrough, {}, [&](const auto& item) { return nearness(item.solid->centre); });
    std::ranges::stable_sort(softCards, {}, [&](const Card* card) { return nearness(card->centre); });
    std::ranges::stable_sort(cutOuts, {}, [](const Card* card) {
        return std::pair(card->order, card->texture ? card->texture->Revision() : 0);
    });
}

}
