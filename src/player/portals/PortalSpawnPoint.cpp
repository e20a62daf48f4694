/*
 * Works out every frame where a portal would stand, in two steps. The crosshair gives an aimed
 * point: open air, a floor point kept at a least distance, or a point held off a wall. A ray
 * straight down then lowers it to the ground, if there is any near enough.
 */
#include "player/portals/PortalSpawnPoint.h"

#include "platform/physics/Physics.h"

namespace player {
namespace {

/// The search for the ground starts this much above the aimed point, which may lie just inside a slope.
constexpr float kLift = 1;

}

void PortalSpawnPoint::Describe(Schema<PortalSpawnPoint>& schema) {
    schema.Field("groundLayer", &PortalSpawnPoint::groundLayer);
    schema.Field("range", &PortalSpawnPoint::range).AtLeast(0);
    schema.Field("openAirDistance", &PortalSpawnPoint::openAirDistance).AtLeast(0);
    schema.Field("minDistance", &PortalSpawnPoint::minDistance).AtLeast(0);
    schema.Field("wallGap", &PortalSpawnPoint::wallGap).AtLeast(0);
    schema.Field("maxDrop", &PortalSpawnPoint::maxDrop).AtLeast(0);
}

void PortalSpawnPoint::OnLateFrame() {
    const Vec3 aimed = AimedPoint();
    // The lift is added to the length so that the ray still ends maxDrop below the aimed point: a
    // drop of 4 needs a ray of 5.
    const auto ground = GetWorld().Get<Physics>().Raycast({aimed + kUp * kLift, -kUp}, kLift + maxDrop, groundLayer);
    Object().SetPosition(ground ? ground->point : aimed);
}

Vec3 PortalSpawnPoint::AimedPoint() const {
    const Ray sight = _crosshair.GetRay();
    const auto hit = _crosshair.Cast(range, groundLayer);
    if (!hit) return sight.At(openAirDistance);

    const Vec3 ahead = Flattened(hit->point - sight.origin);
    // Floor means a normal less than 45 degrees from upright: (0, 0.8, 0.6) is floor, (0, 0.6,
    // 0.8) is not, nor is a ceiling.
    const bool isFloor = hit->normal.y > glm::length(Flattened(hit->normal));
    if (!isFloor) return hit->point + hit->normal * wallGap;
    // A floor hit 2 away with a minimum of 5 moves 3 further out; one beyond the minimum stays
    // put.
    return hit->point + Normalized(ahead) * std::max(minDistance - glm::length(ahead), 0.0F);
}

}
