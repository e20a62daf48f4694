/*
 * A box collider whose stored size does not yet include its object's scale.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    // Full edge lengths, which MakeShape halves.
    Vec3 size{1};
};

}
