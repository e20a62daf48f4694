/*
 * Follows the barrel's ray to what it hits, or to the end of its range, and moves the mark onto
 * the line from the camera to that spot.
 */
#include "vehicles/guns/GunSight.h"

#include <optional>

#include "platform/physics/Physics.h"

namespace vehicles {

void GunSight::Describe(Schema<GunSight>& schema) {
    schema.Field("barrel", &GunSight::barrel).Required();
    schema.Field("targets", &GunSight::targets);
    schema.Field("range", &GunSight::range).Above(0);
    schema.Check(
        [](const GunSight& sight) { return sight.Object().Parent() != nullptr ? "" : "it belongs under a camera"; });
}

void GunSight::OnLateFrame() {
    const Ray aim{barrel->Position(), barrel->Forward()};
    const std::optional<RayHit> hit = GetWorld().Get<Physics>().Raycast(aim, range, targets);
    const Vec3 spot = hit ? hit->point : aim.origin + aim.direction * range;

    const Vec3 seen = Object().Parent()->WorldTransform().InverseTransformPoint(spot);
    // Scaling by the ratio of depths keeps the mark's own z. At depth 2, a spot at (10, 5, 50)
    // puts it at (0.4, 0.2, 2). For a spot behind the camera the result would be mirrored, so the
    // mark stays where it was.
    if (seen.z > 0) Object().SetLocalPosition(seen * (Object().LocalPosition().z / seen.z));
}

}
