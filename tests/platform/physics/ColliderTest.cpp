#include <cmath>

#include "platform/physics/PhysicsFixture.h"

namespace support {
namespace {

using Colliders = PhysicsFixture;

TEST_F(Colliders, TheFurthestPointOfEveryShapeIsItsTurnedAndScaledCornerSwitchedOnOrNot) {
    // Each answer is worked out by hand, from the object outward: the shape's own extremes are scaled with the object,
    // then turned. A quarter turn about y takes +x to -z and +z to +x; about x, +y to +z; about z, +x to +y and +y to
    // -x. Hulls are padded by 0.005, which the tolerance allows.
    const struct {
        const char* collider;
        Vec3 scale;
        Quat turn;
        Vec3 direction;
        Vec3 furthest;  // from the object's position
    } cases[] = {
        // Half extents 3, 1, 1 about (0, 1, 0); turned, the long side runs along z.
        {"BoxCollider: {size: [2, 1, 4], center: [0, 0.5, 0]}",
         {3, 2, 0.5F},
         AngleAxis(90, kUp),
         {1, 1, -1},
         {1, 2, -3}},
        // Mirrored, its centre is at -2 along x, and turned at -2 along y.
        {"BoxCollider: {size: [1, 2, 1], center: [1, 0, 0]}",
         {-2, 1, 1},
         AngleAxis(90, kForward),
         {1, -1, 1},
         {1, -3, 0.5F}},
        // A sphere grows by its largest scale: radius 1.5, about (0, 0, 3).
        {"SphereCollider: {radius: 0.5, center: [0, 1, 0]}", {1, 3, 2}, AngleAxis(90, kRight), -kUp, {0, -1.5F, 3}},
        // Radius 0.25, the ends of its shaft 1.75 either side of (0, 1, 0), upright once turned.
        {"CapsuleCollider: {radius: 0.25, height: 2, direction: X, center: [0.5, 0, 0]}",
         {2, 1, 1},
         AngleAxis(90, kForward),
         kUp,
         {0, 3, 0}},
        // Radius 1 from the scale across it; the ends of its shaft at 0.5 either side, along z once turned.
        {"CapsuleCollider: {radius: 0.5, height: 3}",
         {2, 1, 1},
         AngleAxis(90, kRight),
         {0, 1, 1},
         {0, std::sqrt(0.5F), 0.5F + std::sqrt(0.5F)}},
        // Radius 0.5 and a shaft of 3, about (-2, 0, 0), lying along x once turned.
        {"CapsuleCollider: {radius: 0.5, height: 2, direction: Z, center: [0, 0, 1]}",
         {1, 1, -2},
         AngleAxis(90, kUp),
         -kRight,
         {-4, 0, 0}},
        // Mirrored, it rises toward -z, so turned toward -x; its top edge runs along z.
        {"MeshCollider: {shape: Wedge, size: [2, 2, 4]}", {1, 1, -1}, AngleAxis(90, kUp), {-1, 1, 1}, {-2, 1, 1}},
        // Radius 1 and height 2 about (-1, 0, 0), lying along x; the ring's corner at angle 0 leads.
        {"MeshCollider: {shape: Cylinder, size: [2, 4, 2], center: [0, 2, 0]}",
         {1, 0.5F, 1},
         AngleAxis(90, kForward),
         {-1, 1, 0.1F},
         {-2, 1, 0}},
        // Upside down: its ring of radius 3 at the top, 1.5 up.
        {"MeshCollider: {shape: Cone, size: 2}", {3, 1.5F, 3}, AngleAxis(180, kRight), {1, 1, 0}, {3, 1.5F, 0}},
        {"MeshCollider: {shape: Cone, size: 2}", {3, 1.5F, 3}, AngleAxis(180, kRight), -kUp, {0, -1.5F, 0}},
        // Stretched along z, the point (0, -1, 2) reaches 6 out, about (0, 0, -3); turned, all of that lies along x.
        {"MeshCollider: {points: [[-1, -1, -1], [1, -1, -1], [0, -1, 2], [0, 2, 0.5]], center: [0, 0, -1]}",
         {1, 1, 3},
         AngleAxis(90, kUp),
         {1, 1, 0},
         {3, -1, 0}},
    };
    const Vec3 lift(0, 10, 0);
    Vec3 position(0, 5, 20);
    for (const auto& [collider, scale, turn, direction, furthest] : cases) {
        SCOPED_TRACE(collider);
        position.x += 10;
        SceneObject& holder = world->CreateObject("Holder");
        holder.SetPosition(position);
        SceneObject& shape = Place("Shape", Vec3(0), collider, &holder);
        shape.SetLocalScale(scale);
        shape.SetRotation(turn);
        auto& part = shape.Require<Collider>();
        EXPECT_THAT(part.FurthestPoint(direction).value(), IsNear(position + furthest, 0.01F));

        part.SetEnabled(false);
        holder.SetPosition(position + lift);
        EXPECT_THAT(part.FurthestPoint(direction).value(), IsNear(position + lift + furthest, 0.01F));
        EXPECT_FALSE(part.FurthestPoint(Vec3(NAN)));
    }
}

}
}
