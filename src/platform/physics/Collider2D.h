#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

/// A flat trigger in the world's x-y plane, for things on a canvas: a box of `size`, or the convex polygon `points`.
/// When two begin to overlap, the components on both objects get `OnTriggerEnter2D`.
class Collider2D final : public BuiltInComponent {
public:
    static void Describe(Schema<Collider2D>& schema);

    /// The corners in world space, in order around the shape.
    std::vector<Vec2> Outline() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 center{0};
    Vec2 size{1};
    std::vector<Vec2> points;
};

}
