#include "creatures/body/BoneCovers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <numbers>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "creatures/body/RagdollOperations.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace creatures {
namespace {

/// How closely a cover's corners fit what it covers, in units of the bone at the size of its model, and the most
/// corners that it may have, since each costs a little in every contact. The cover is grown all round by as much as
/// its corners fall short, so that it holds all that is drawn, and by no less than a margin that lets it lie still:
/// with a thinner one, the dead of some kinds rocked on their covers for seconds on end.
constexpr float kCoverTolerance = 0.01F;
constexpr float kCoverMargin = 0.02F;
constexpr size_t kMostCorners = 128;
/// Directions round a bone's own ball or capsule, whose ends the cover takes in.
constexpr int kRoundBone = 48;
/// A few hundred bones make every shipped kind; a game with many more kinds forgets the fits it made first.
constexpr size_t kMostFits = 1024;

/// Stops what moves on its own below a bone, down to the next bone, which is covered apart.
void StopOwnClips(SceneObject& object) {
    for (SceneObject* child : object.Children()) {
        if (child->GetComponent<RigidBody>() != nullptr) continue;
        for (ClipPlayer* player : child->GetComponents<ClipPlayer>()) player->Stop();
        StopOwnClips(*child);
    }
}

/// What the object and those below it draw, placed in the space of the bone above, down to the next bone.
void GatherDrawn(const SceneObject& object, const Mat4& toBone, std::vector<Vec3>& points) {
    for (const MeshRenderer* renderer : object.GetComponents<MeshRenderer>()) {
        if (renderer->shapes == nullptr) continue;
        for (const Vec3 point : renderer->shapes->Extremes()) points.emplace_back(toBone * Vec4(point, 1));
    }
    for (const SceneObject* child : object.Children()) {
        if (child->GetComponent<RigidBody>() != nullptr) continue;
        GatherDrawn(*child, toBone * child->LocalTransform().Matrix(), points);
    }
}

/// The bone's own ball or capsule, so that the cover, which stands for the bone, reaches wherever it did.
void GatherOwn(const RigidBody& bone, std::vector<Vec3>& points) {
    Vec3 axis(0);
    float shaft = 0;
    float radius = 0;
    if (const auto* capsule = bone.GetComponent<CapsuleCollider>()) {
        axis[static_cast<int>(capsule->Direction())] = 1;
        radius = capsule->Radius();
        shaft = std::max(capsule->Height() / 2 - radius, 0.0F);
    } else if (const auto* ball = bone.GetComponent<SphereCollider>()) {
        radius = ball->Radius();
    } else {
        return;
    }
    const Vec3 middle = bone.Require<Collider>().Center();
    // Spread evenly over the ball, on a spiral.
    const float turn = std::numbers::pi_v<float> * (3 - std::sqrt(5.0F));
    for (int index = 0; index < kRoundBone; ++index) {
        const float height = 1 - (2 * static_cast<float>(index) + 1) / kRoundBone;
        const float across = std::sqrt(1 - height * height);
        const float angle = turn * static_cast<float>(index);
        const Vec3 direction(across * std::cos(angle), height, across * std::sin(angle));
        const float end = glm::dot(direction, axis) >= 0 ? shaft : -shaft;
        points.push_back(middle + axis * end + direction * radius);
    }
}

/// All that a bone's cover depends on, as points in the bone's space.
std::vector<Vec3> PointsToCover(const RigidBody& bone) {
    std::vector<Vec3> points;
    GatherDrawn(bone.Object(), Mat4(1), points);
    if (!points.empty()) GatherOwn(bone, points);
    return points;
}

struct PointsHash {
    size_t operator()(const std::vector<Vec3>& points) const {
        return std::hash<std::string_view>()(
            {reinterpret_cast<const char*>(points.data()), points.size() * sizeof(Vec3)});
    }
};

/// Fitting is slow beside a step of physics, and every copy of a kind has the same bones.
std::shared_ptr<const HullFit> FitOf(std::vector<Vec3> points) {
    static std::unordered_map<std::vector<Vec3>, std::shared_ptr<const HullFit>, PointsHash> known;
    static std::deque<std::vector<Vec3>> oldestFirst;
    if (const auto found = known.find(points); found != known.end()) return found->second;
    auto fit = std::make_shared<const HullFit>(FitHull(points, kCoverTolerance, kMostCorners));
    if (known.size() == kMostFits) {
        known.erase(oldestFirst.front());
        oldestFirst.pop_front();
    }
    oldestFirst.push_back(points);
    known.emplace(std::move(points), fit);
    return fit;
}

}

void BoneCovers::OnCreate() {
    const auto* ragdoll = GetComponent<RagdollOperations>();
    if (ragdoll == nullptr) return;
    for (const Ref<RigidBody>& bone : ragdoll->Rigidbodies()) {
        std::vector<Vec3> points = PointsToCover(*bone);
        if (points.size() >= MeshCollider::kFewestPoints) _fitted.push_back({bone, FitOf(std::move(points))});
    }
}

void BoneCovers::Cover(std::span<const Ref<RigidBody>> bones) {
    if (std::exchange(_hasCovered, true)) return;
    for (const Ref<RigidBody>& bone : bones) {
        StopOwnClips(bone->Object());
        const auto fitted = std::ranges::find_if(_fitted, [&](const Fitted& known) { return known.bone == bone; });
        if (fitted == _fitted.end() || fitted->fit->corners.size() < MeshCollider::kFewestPoints) continue;
        const HullFit& fit = *fitted->fit;
        // About the middle of the bone's own collider, where its body turns, so that the cover is a shape on its own
        // to Bullet, and not part of a compound.
        const auto* own = bone->GetComponent<Collider>();
        const Vec3 middle = own != nullptr ? own->Center() : Vec3(0);
        std::vector<Vec3> corners;
        corners.reserve(fit.corners.size());
        for (const Vec3& corner : fit.corners) corners.push_back(corner - middle);
        const Vec3 scale = glm::abs(bone->Object().Scale());
        const float size = std::max({scale.x, scale.y, scale.z, kSmallestScale});
        auto& cover = bone->Object().AddComponent<MeshCollider>();
        cover.SetEnabled(false);
        cover.SetWeightless(true);
        cover.SetCenter(middle);
        cover.SetPoints(std::move(corners), std::max(fit.shortfall * size, kCoverMargin));
    }
}

}
