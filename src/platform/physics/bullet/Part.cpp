/*
 * Makes a part from a collider, reusing the shape cached on the collider until its object's scale
 * changes.
 */
#include "platform/physics/bullet/Part.h"

#include "platform/physics/Collider.h"

namespace platform::bullet {

std::optional<Part> Part::Of(Collider& collider) {
    constexpr float kScaleSlack = 1e-5F;
    const std::optional<Transform> placed = Usable(collider.Object().WorldTransform());
    if (!placed) return std::nullopt;
    // The comparison is with the scale the shape was made for, so a slow drift adds up and is
    // caught.
    if (!collider._shape || !IsNear(placed->scale, collider._shapeScale, kScaleSlack)) {
        collider._shape = collider.MakeShape(placed->scale);
        collider._shapeScale = placed->scale;
    }
    return Part{&collider,
                collider._shape,
                {placed->TransformPoint(collider.center), placed->rotation},
                collider.IsWeightless()};
}

}
