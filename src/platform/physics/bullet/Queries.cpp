/*
 * Answers ray and overlap queries and frees actors stuck in the level. The world's bounds tests
 * pick candidate actors, then tests against their parts decide. Both casts go through Nearest and
 * differ in the layers and actors they accept, while Overlap and PushOutOfLevel share
 * ForEachTouched.
 */
#include "platform/physics/bullet/Queries.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/bullet/Conversions.h"
#include "platform/physics/bullet/Simulation.h"

namespace platform::bullet {
namespace {

/// What rests on a surface lies a little inside it. A ray starts this much earlier, so that it still finds the surface.
constexpr float kSkin = 0.02F;
constexpr float kContactDepth = 0.005F;
constexpr int kMostPushes = 4;

// This reads the collider itself, which may be gone until its hull is fitted again, so changes
// must be applied before a query.
bool IsOn(const Part& part, LayerMask layers) { return layers.Contains(part.collider->Object().GetLayer()); }

template <class Accept>
std::optional<RayHit> Nearest(Simulation& simulation, const Ray& ray, float length, LayerMask layers, Accept accept) {
    const Vec3 start = ray.At(-kSkin);
    // The reach grows by the skin to make up for the earlier start, so the far end stays where the
    // caller put it.
    Solid::Hit nearest{length + kSkin, Vec3(0)};
    Collider* found = nullptr;
    simulation.World().ForEachAlong(
        ToBullet(start), ToBullet(ray.direction), nearest.distance, [&](const Actor& actor) {
            if ((actor.GetHull().Layers().bits & layers.bits) == 0 || !accept(actor)) return;
            for (const Part& part : actor.GetHull().Parts()) {
                if (!IsOn(part, layers)) continue;
                // Actors come in no order, so each hit shortens the reach for the parts tested
                // after it.
                if (const auto hit = actor.SolidOf(part).Raycast(start, ray.direction, nearest.distance)) {
                    nearest = *hit;
                    found = part.collider;
                }
            }
        });
    if (found == nullptr) return std::nullopt;
    // A surface 0.01 behind the origin is met at 0.01 from the early start, which gives -0.01 and
    // is reported as 0.
    const float distance = std::max(nearest.distance - kSkin, 0.0F);
    return RayHit{found, ray.At(distance), nearest.normal, distance};
}

template <class Visit>
void ForEachTouched(Simulation& simulation, const Solid& solid, LayerMask layers, Visit visit) {
    const auto [min, max] = solid.Reach();
    simulation.World().ForEachNear(min, max, [&](const Actor& actor) {
        for (const Part& part : actor.GetHull().Parts()) {
            if (!IsOn(part, layers)) continue;
            if (const auto hit = solid.Penetration(actor.SolidOf(part))) visit(actor, *part.collider, *hit);
        }
    });
}

}

std::optional<RayHit> CastRay(Simulation& simulation, const Ray& ray, float length, LayerMask layers) {
    return Nearest(simulation, ray, length, layers, [](const Actor&) { return true; });
}

std::optional<RayHit> CastWheel(Simulation& simulation, const Actor& vehicle, const Ray& ray, float length) {
    const LayerMask layers = simulation.Rules().MetBy(LayerMask::Of(vehicle.Object().GetLayer()));
    return Nearest(simulation, ray, length, layers, [&](const Actor& actor) {
        return &actor != &vehicle && actor.GetRole() != Role::Agent && actor.GetRole() != Role::Bone &&
               !vehicle.Carries(actor);
    });
}

std::vector<Ref<Collider>> Overlap(Simulation& simulation, const Solid& solid, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    ForEachTouched(simulation, solid, layers,
                   [&](const Actor&, Collider& collider, const Solid::Hit&) { found.emplace_back(collider); });
    // The world promises no order of visits, so sorting by serial gives callers a steady one.
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->Serial(); });
    return found;
}

void PushOutOfLevel(Simulation& simulation, Actor& actor) {
    const LayerMask layers = simulation.Rules().MetBy(actor.GetHull().Layers());
    // Only the deepest overlap is undone in each round, as one push may deepen or clear others.
    // The limit ends the loop where opposing walls would push back and forth.
    for (int push = 0; push < kMostPushes; ++push) {
        // Overlaps of up to 0.01 are ignored, and a normal still at zero marks that nothing deeper
        // was found.
        Solid::Hit deepest{2 * kContactDepth, Vec3(0)};
        for (const Part& part : actor.GetHull().Parts()) {
            ForEachTouched(simulation, actor.SolidOf(part), layers,
                           [&](const Actor& other, Collider&, const Solid::Hit& hit) {
                               if (other.GetRole() == Role::Level && hit.distance > deepest.distance) deepest = hit;
                           });
        }
        if (deepest.normal == Vec3(0)) return;
        const Pose& pose = actor.GetPose();
        // Of an overlap of 0.05, 0.045 is undone. The 0.005 left is below the threshold, so the
        // next round does not push again for it.
        actor.MoveTo({pose.position + deepest.normal * (deepest.distance - kContactDepth), pose.rotation});
    }
}

}
