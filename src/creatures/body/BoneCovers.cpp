#include "creatures/body/BoneCovers.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/animation/ClipPlayer.h"
#include "platform/core/Extremes.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"

namespace creatures {
namespace {

/// How closely a cover's corners fit what it covers, in units of the world, and the most corners that it may have,
/// since each costs a little in every contact. The cover is grown all round by as much as its corners fall short, so
/// that it holds all that is drawn, and by no less than a margin that lets it lie still: with a thinner one, the dead
/// of some kinds rocked on their covers for seconds on end.
constexpr float kCoverTolerance = 0.01F;
constexpr float kCoverMargin = 0.02F;
constexpr size_t kMostCorners = 128;

/// A mesh that a bone draws, and where it stands in the bone's space.
struct Drawn {
    const Mesh* mesh;
    Mat4 toBone;
};

/// What the object and those below it draw, placed in the space of the bone above, down to the next bone, which draws
/// its own.
void GatherDrawn(SceneObject& object, const Mat4& toBone, std::vector<Drawn>& drawn) {
    for (const MeshRenderer* renderer : object.GetComponents<MeshRenderer>()) {
        if (renderer->shapes != nullptr) drawn.push_back({renderer->shapes, toBone});
    }
    for (SceneObject* child : object.Children()) {
        if (child->GetComponent<RigidBody>() != nullptr) continue;
        for (ClipPlayer* player : child->GetComponents<ClipPlayer>()) player->Stop();
        GatherDrawn(*child, toBone * child->LocalTransform().Matrix(), drawn);
    }
}

/// The same for bones that draw the same, as those of every copy of a creature do.
std::size_t KeyOf(const std::vector<Drawn>& drawn, float tolerance) {
    std::string bytes;
    const auto add = [&](const auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    add(tolerance);
    for (const Drawn& part : drawn) {
        add(part.mesh->Fingerprint());
        add(part.toBone);
    }
    return std::hash<std::string>()(bytes);
}

const HullFit& CornersFor(const std::vector<Drawn>& drawn, float tolerance) {
    // Finding them is slow beside a step of physics, and a brawl ends in many deaths of a few kinds.
    static std::unordered_map<std::size_t, HullFit> known;
    auto [found, isNew] = known.try_emplace(KeyOf(drawn, tolerance));
    if (isNew) {
        std::vector<Vec3> points;
        for (const Drawn& part : drawn) {
            for (const Vec3 point : part.mesh->Extremes()) points.emplace_back(part.toBone * Vec4(point, 1));
        }
        found->second = FitHull(points, tolerance, kMostCorners);
    }
    return found->second;
}

}

void BoneCovers::Cover(std::span<const Ref<RigidBody>> bones) {
    if (std::exchange(_hasCovered, true)) return;
    for (const Ref<RigidBody>& bone : bones) {
        std::vector<Drawn> drawn;
        GatherDrawn(bone->Object(), Mat4(1), drawn);
        const Vec3 scale = glm::abs(bone->Object().Scale());
        const float size = std::max({scale.x, scale.y, scale.z, kSmallestScale});
        const HullFit& fit = CornersFor(drawn, kCoverTolerance / size);
        if (fit.corners.size() < MeshCollider::kFewestPoints) continue;
        auto& cover = bone->Object().AddComponent<MeshCollider>();
        cover.SetEnabled(false);
        cover.SetWeightless(true);
        cover.SetPoints(fit.corners, std::max(fit.shortfall * size, kCoverMargin));
    }
}

}
