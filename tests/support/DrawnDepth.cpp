#include "support/DrawnDepth.h"

#include <optional>

#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Scenery.h"
#include "platform/render/Sprite.h"
#include "platform/render/Visual.h"
#include "platform/render/shapes/Geometry.h"

namespace support {
namespace {

constexpr std::uint8_t kSeenAlpha = 127;

}

DrawnDepth::DrawnDepth(World& world)
    : _world(world), _ground(LayerMask::Of(ReadAs<Layer>(Node::Parse("Default", "test"), {world.GetContent()}))) {}

float DrawnDepth::Of(const SceneObject& thing) {
    Scenery scenery;
    for (const Visual* visual : thing.GetComponentsInChildren<Visual>()) {
        // Sparks and smoke fly off on their own, and are no part of its body.
        if (visual->IsRunning() && dynamic_cast<const ParticleEffect*>(visual) == nullptr) visual->AddTo(scenery);
    }
    std::optional<Vec3> lowest;
    const auto take = [&](Vec3 point) {
        if (!lowest || point.y < lowest->y) lowest = point;
    };
    for (const Solid& solid : scenery.solids) {
        for (const Vec3 corner : CornersOf(*solid.mesh)) take(solid.toWorld * Vec4(corner, 1));
    }
    // Pictures standing on their feet, from the lowest row that shows; badges that turn to face the eye float far
    // above.
    for (const Card& card : scenery.cards) {
        if (card.billboard == Billboard::Full) continue;
        const float clear = card.sprite != nullptr ? ClearBelow(*card.sprite) : 0;
        take(card.centre - card.up * (1 - 2 * clear) - glm::abs(card.right));
    }
    if (!lowest) return -kInfinity;
    const Vec3 above{lowest->x, lowest->y + 50, lowest->z};
    const auto ground = _world.Get<Physics>().Raycast({above, -kUp}, kInfinity, _ground);
    if (!ground) return kInfinity;  // off the map
    return ground->point.y - lowest->y;
}

const std::vector<Vec3>& DrawnDepth::CornersOf(const Mesh& mesh) {
    auto [known, isNew] = _corners.try_emplace(&mesh);
    if (isNew) {
        for (const Geometry::Vertex& vertex : Geometry::Of(mesh.Primitives(), 0.001F).vertices)
            known->second.push_back(vertex.position);
    }
    return known->second;
}

float DrawnDepth::ClearBelow(const Sprite& sprite) {
    auto [known, isNew] = _clearBelow.try_emplace(&sprite);
    if (isNew) {
        const Bitmap picture = sprite.Rasterise(glm::ivec2(sprite.Size()));
        int row = picture.height - 1;
        const auto isClear = [&](int y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.At(x, y).a > kSeenAlpha) return false;
            }
            return true;
        };
        while (row > 0 && isClear(row)) --row;
        known->second = static_cast<float>(picture.height - 1 - row) / static_cast<float>(picture.height);
    }
    return known->second;
}

}
