#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// A ball. It stays round, and takes the largest of its object's three scales.
class SphereCollider final : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);

    float Radius() const { return radius; }

private:
    std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    float radius = 0.5F;
};

}
