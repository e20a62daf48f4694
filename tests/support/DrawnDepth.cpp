#include "support/DrawnDepth.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Scenery.h"
#include "platform/render/Sprite.h"
#include "platform/render/View.h"
#include "platform/render/Visual.h"
#include "platform/render/shapes/Geometry.h"

namespace support {
namespace {

constexpr std::uint8_t kSeenAlpha = 127;
constexpr float kTouch = 0.001F;
/// How far below it the ground is measured exactly; lower ground reads only as clear of it.
constexpr float kNear = 1;
/// The sides that a solid is measured from, round about.
constexpr int kSides = 16;

}

DrawnDepth::DrawnDepth(World& world)
    : _world(world), _ground(LayerMask::Of(ReadAs<Layer>(Node::Parse("Default", "test"), {world.GetContent()}))) {}

float DrawnDepth::Of(const SceneObject& thing) {
    Scenery scenery;
    for (const Visual* visual : thing.GetComponentsInChildren<Visual>()) {
        // Sparks and smoke fly off on their own, and are no part of its body.
        if (visual->IsRunning() && dynamic_cast<const ParticleEffect*>(visual) == nullptr) visual->AddTo(scenery);
    }
    std::vector<Vec3> points;
    for (const Solid& solid : scenery.solids) {
        for (const Vec3 corner : CornersOf(*solid.mesh)) points.emplace_back(solid.toWorld * Vec4(corner, 1));
    }
    // Pictures standing on their feet, each column from the lowest pixel of it that shows, as the eye sees it drawn;
    // badges that turn to face the eye float far above.
    const Camera* camera = Camera::Main(_world);
    for (const Card& card : scenery.cards) {
        if (card.billboard == Billboard::Full || card.sprite == nullptr) continue;
        const auto [right, up] = camera != nullptr ? card.Facing(camera->GetView()) : std::pair(card.right, card.up);
        const std::vector<float>& bottoms = BottomsOf(*card.sprite);
        for (size_t column = 0; column < bottoms.size(); ++column) {
            const float y = bottoms[column];
            if (y > 1) continue;
            const float x = 2 * (static_cast<float>(column) + 0.5F) / static_cast<float>(bottoms.size()) - 1;
            points.push_back(card.centre + right * x * (1 + card.flare * y) + up * y);
        }
    }
    if (points.empty()) return -kInfinity;

    // Nothing lies deeper than the highest top of the ground that it meets, or nears from above, so from the lowest
    // point up, only those still low enough to be deeper than the deepest found need to be measured.
    Bounds near;
    for (const Vec3 point : points) near.Include(point);
    near.min -= Vec3(kTouch, kNear, kTouch);
    near.max += kTouch;
    float highestGround = -kInfinity;
    for (const Ref<Collider>& ground :
         _world.Get<Physics>().OverlapBox(near.Center(), near.Size() / 2.0F, Quat(1, 0, 0, 0), _ground)) {
        if (const auto top = ground->FurthestPoint(kUp)) highestGround = std::max(highestGround, top->y);
    }
    std::ranges::sort(points, {}, [](Vec3 point) { return point.y; });
    float deepest = -kInfinity;
    for (const Vec3 point : points) {
        if (point.y >= highestGround - deepest) break;
        if (const std::optional<float> depth = DepthAt(point)) deepest = std::max(deepest, *depth);
    }
    return deepest == -kInfinity ? kInfinity : deepest;
}

std::optional<float> DrawnDepth::DepthAt(Vec3 point) {
    Physics& physics = _world.Get<Physics>();
    std::optional<float> deepest;
    for (const Ref<Collider>& solid : physics.OverlapSphere(point, kTouch, _ground)) {
        const std::optional<Vec3> top = solid->FurthestPoint(kUp);
        if (!top) continue;
        const Vec3 above{point.x, top->y + kTouch, point.z};
        const auto surface = physics.Raycast({above, -kUp}, above.y - point.y, _ground);
        if (!surface) continue;
        const float under = surface->point.y - point.y;
        // Inside a tree or a wall, nearer to its side than to its top, is beside the ground and not under it.
        float fromSide = kInfinity;
        for (int side = 0; side < kSides; ++side) {
            const float angle = 2 * kPi * static_cast<float>(side) / kSides;
            const Vec3 outwards{std::cos(angle), 0, std::sin(angle)};
            if (const auto furthest = solid->FurthestPoint(outwards))
                fromSide = std::min(fromSide, glm::dot(outwards, *furthest - point));
        }
        if (under <= fromSide) deepest = std::max(deepest.value_or(-kInfinity), under);
    }
    if (deepest) return deepest;
    if (const auto ground = physics.Raycast({point, -kUp}, kInfinity, _ground)) return ground->point.y - point.y;
    return std::nullopt;
}

const std::vector<Vec3>& DrawnDepth::CornersOf(const Mesh& mesh) {
    auto [known, isNew] = _corners.try_emplace(&mesh);
    if (isNew) {
        for (const Geometry::Vertex& vertex : Geometry::Of(mesh.Primitives(), 0.001F).vertices)
            known->second.push_back(vertex.position);
    }
    return known->second;
}

const std::vector<float>& DrawnDepth::BottomsOf(const Sprite& sprite) {
    auto [known, isNew] = _bottoms.try_emplace(&sprite);
    if (isNew) {
        const Bitmap picture = sprite.Rasterise(glm::ivec2(sprite.Size()));
        const auto height = static_cast<float>(picture.height);
        for (int x = 0; x < picture.width; ++x) {
            int row = picture.height - 1;
            while (row >= 0 && picture.At(x, row).a <= kSeenAlpha) --row;
            // Rows run down from the top edge; the lowest that shows begins at its own bottom edge.
            known->second.push_back(row < 0 ? 2 : 1 - 2 * static_cast<float>(row + 1) / height);
        }
    }
    return known->second;
}

}
