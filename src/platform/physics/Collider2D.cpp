/*
 * Registers a flat trigger while it is enabled and works out its world outline afresh on each
 * call.
 */
#include "platform/physics/Collider2D.h"

#include "platform/physics/Physics.h"
#include "platform/physics/Triggers2D.h"
#include "platform/scene/World.h"

namespace platform {

void Collider2D::Describe(Schema<Collider2D>& schema) {
    schema.Field("center", &Collider2D::center);
    schema.Field("size", &Collider2D::size);
    schema.Field("points", &Collider2D::points);
    // No points at all means a box, so only one or two are refused.
    schema.Check([](const Collider2D& collider) {
        return collider.points.empty() || collider.points.size() >= 3 ? "" : "expected at least three points";
    });
}

std::vector<Vec2> Collider2D::Outline() const {
    const Vec2 half = size / 2.0F;
    std::vector<Vec2> outline = points;
    // A size of 2 by 4 gives (-1,-2), (1,-2), (1,2), (-1,2).
    if (outline.empty()) outline = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    // The center is added before the transform, so it scales and turns with the object.
    for (Vec2& corner : outline) corner = Object().WorldTransform().TransformPoint(Vec3(center + corner, 0));
    return outline;
}

void Collider2D::OnEnable() { GetWorld().Get<Physics>()._triggers2D->Add(*this); }

void Collider2D::OnDisable() { GetWorld().Get<Physics>()._triggers2D->Remove(*this); }

}
