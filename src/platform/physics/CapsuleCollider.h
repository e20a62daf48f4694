#pragma once

#include "platform/physics/Collider.h"

namespace platform {

enum class CapsuleDirection { X, Y, Z };
EnumNames NamesOf(CapsuleDirection);

/// A cylinder with round ends, along one of its object's axes.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

    float Radius() const { return radius; }
    void SetRadius(float value);

    /// From tip to tip. Below twice the radius the capsule is a ball.
    float Height() const { return height; }
    void SetHeight(float value);

    CapsuleDirection Direction() const { return direction; }
    void SetDirection(CapsuleDirection value);

private:
    std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    float radius = 0.5F;
    float height = 2;
    CapsuleDirection direction = CapsuleDirection::Y;
};

}
