#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

/// Each of the named shapes fills a unit cube about the centre.
enum class MeshColliderShape {
    Points,
    Wedge,     ///< a ramp that rises toward +z
    Cylinder,  ///< upright
    Cone,      ///< tip up
};
EnumNames NamesOf(MeshColliderShape);

/// The convex hull of a named shape or of listed points, stretched by `size`. Hollow things are made of several.
class MeshCollider final : public Collider {
public:
    /// The fewest points that make a hull.
    static constexpr size_t kFewestPoints = 4;

    static void Describe(Schema<MeshCollider>& schema);

    /// The hull of these points, in place of a named shape, grown all round by `padding`, in the world's units.
    void SetPoints(std::vector<Vec3> corners, float padding = 0);
    const std::vector<Vec3>& Points() const { return points; }
    float Padding() const { return _padding; }

private:
    std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const override;
    std::vector<Vec3> Corners() const;

    MeshColliderShape shape = MeshColliderShape::Points;
    Vec3 size{1};
    std::vector<Vec3> points;

    float _padding = 0;
};

}
