/*
 * Checks what rays, overlaps, furthest points and the level's solids report about placed
 * colliders. Most tests query straight after placing or changing an object, without running the
 * world, so the answers have to take in the change by themselves. The expected numbers follow from
 * the sizes and offsets in the component texts.
 */
#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsFixture.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PhysicsQueries = PhysicsFixture;

// Keeps the order of the result, so ElementsAre also checks in which order the query gave the
// colliders.
std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->Object().Name);
    return names;
}

TEST_F(PhysicsQueries, ARayFindsTheSurfaceOfEveryShapeAndIgnoresOneItStartsInside) {
    const struct {
        const char* collider;
        // For the sphere of radius 1 this is sqrt(1 - 0.5 * 0.5) = 0.866; the last mesh has its
        // peak just there, at a height of 2.
        float top;  // above its object, half a unit along z from it
    } cases[] = {
        {"BoxCollider: {size: 2, center: [0, 0.25, 0]}", 1.25F},
        {"SphereCollider: {radius: 1}", 0.866F},
        {"CapsuleCollider: {radius: 0.5, height: 4, direction: Z}", 0.5F},
        {"MeshCollider: {shape: Wedge, size: 2}", 0.5F},
        {"MeshCollider: {shape: Cylinder, size: 2}", 1},
        {"MeshCollider: {shape: Cone, size: 2}", 0},
        {"MeshCollider: {points: [[-1, -1, -1], [1, -1, -1], [0, -1, 2], [0, 2, 0.5]]}", 2},
    };
    Vec3 position(0, 5, 0);
    for (const auto& [collider, top] : cases) {
        SCOPED_TRACE(collider);
        position.x += 5;
        Place("Shape", position, collider);
        // The direction has length 3, yet the distance is expected in world units, 10 - top, so it
        // may not scale with the direction.
        const auto hit = physics.Raycast({position + Vec3(0, 10, 0.5F), {0, -3, 0}});
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, IsNear(position + Vec3(0, top, 0.5F), 0.03F));
        EXPECT_NEAR(hit->distance, 10 - top, 0.03F);
        EXPECT_GT(hit->normal.y, 0);
        // The start lies 0.3 below the object's position, inside the shape, so the ray has to
        // leave it unreported and reach the ground.
        EXPECT_EQ(physics.Raycast({position - kUp * 0.3F, -kUp}).value().collider->Object().Name, "Ground");
    }
}

TEST_F(PhysicsQueries, ARayKeepsToItsLengthAndLayersAndPassesTriggers) {
    Place("Coin", {0, 6, 0}, "SphereCollider: {trigger: true}");
    Place("Crate", {0, 3, 0}, "BoxCollider: {}").SetLayer(LayerNamed("Prop"));
    const Ray down{{0, 10, 0}, -kUp};

    // The crate's top at 3.5 is 6.5 below the start, just out of reach. The coin's middle is 4
    // below it, well within the length, but a trigger does not count.
    EXPECT_FALSE(physics.Raycast(down, 6.4F));
    EXPECT_EQ(physics.Raycast(down).value().collider->Object().Name, "Crate");
    EXPECT_THAT(physics.Raycast(down, 20, LayerMask::Of(LayerNamed("Default"))).value().point, IsNear({0, 0, 0}));
}

TEST_F(PhysicsQueries, ARayFromRestingFeetFindsTheGround) {
    RigidBody& figure = Figure("Figure", {3, 1, 3});
    world.Run(2);
    // The ray starts where the capsule's bottom meets the ground's top; it has to give the ground,
    // not the figure's own capsule and not nothing.
    EXPECT_EQ(physics.Raycast({figure.Object().Position(), -kUp}, 1).value().collider->Object().Name, "Ground");
}

TEST_F(PhysicsQueries, EveryChangeIsSeenInTheSameFrame) {
    SceneObject& holder = world->CreateObject("Holder");
    SceneObject& crate = Place("Crate", {0, 3, 0}, "BoxCollider: {}", &holder);
    // No step is run between a change and the next ray, so a result left from before the change
    // would show here.
    const auto topAt = [&](float x) { return physics.Raycast({{x, 10, 0}, -kUp}).value().point.y; };
    EXPECT_NEAR(topAt(0), 3.5F, 1e-3F);

    holder.SetPosition({20, 0, 0});
    EXPECT_NEAR(topAt(0), 0, 1e-3F);
    EXPECT_NEAR(topAt(20), 3.5F, 1e-3F);
    holder.SetLocalScale(Vec3(2));
    // The holder's scale doubles both the crate's height above it and its size: 3 * 2 + 0.5 * 2 =
    // 7. The doubled size below then gives 6 + 2 = 8.
    EXPECT_NEAR(topAt(20), 7, 1e-3F);
    crate.Require<BoxCollider>().SetSize(Vec3(2));
    EXPECT_NEAR(topAt(20), 8, 1e-3F);
    crate.SetLayer(LayerNamed("Prop"));
    EXPECT_TRUE(physics.Raycast({{20, 10, 0}, -kUp}, 5, LayerMask::Of(LayerNamed("Prop"))));
    crate.Require<BoxCollider>().SetEnabled(false);
    EXPECT_NEAR(topAt(20), 0, 1e-3F);
}

TEST_F(PhysicsQueries, TheFurthestPointOfAShapeIsExactAndFollowsItsObjectSwitchedOnOrNot) {
    SceneObject& holder = world->CreateObject("Holder");
    SceneObject& post = Place("Post", {0, 5, 0}, "CapsuleCollider: {center: [0, 1, 0]}", &holder);
    auto& capsule = post.Require<CapsuleCollider>();
    post.SetLocalScale(Vec3(2));
    post.SetRotation(AngleAxis(45, kForward));
    // The box round a tilted capsule reaches 2.12 below its middle; the capsule itself 1 + 0.71.
    const Vec3 middle = post.WorldTransform().TransformPoint(capsule.Center());
    // Doubled in scale, the capsule has a radius of 1 and its cap centres 1 from the middle.
    // Tilted by 45 degrees, the lower one sits sqrt(0.5) below the middle, and the radius comes on
    // top of that.
    EXPECT_NEAR(capsule.FurthestPoint(-kUp).value().y, middle.y - 1 - std::sqrt(0.5F), 1e-3F);

    capsule.SetEnabled(false);
    holder.SetPosition({0, 10, 0});
    EXPECT_NEAR(capsule.FurthestPoint(-kUp).value().y, middle.y + 10 - 1 - std::sqrt(0.5F), 1e-3F);
    EXPECT_NEAR(capsule.FurthestPoint(kRight).value().x, middle.x + 1 + std::sqrt(0.5F), 1e-3F);
}

TEST_F(PhysicsQueries, OverlapsTestShapesAndGiveEachColliderOfABody) {
    SceneObject& body = Place("Body", {0, 10, 0}, "RigidBody: {}, BoxCollider: {}");
    Place("Arm", {2, 0, 0}, "SphereCollider: {}", &body);
    // Its middle is 3.68 from the body's, so with a radius of 0.5 it stays outside the sphere of
    // 3, although the box round it reaches inside.
    Place("Corner", {2.6F, 10, 2.6F}, "SphereCollider: {}");

    EXPECT_THAT(Names(physics.OverlapSphere({0, 10, 0}, 3)), ElementsAre("Body", "Arm"));
    // The sizes are half extents: the thin box reaches 4 each way along the diagonal, far enough
    // for the corner ball, and passes the arm by more than a unit.
    EXPECT_THAT(Names(physics.OverlapBox({0, 10, 0}, {0.1F, 1, 4}, AngleAxis(45, kUp))), ElementsAre("Body", "Corner"));
    EXPECT_THAT(physics.OverlapSphere({0, 10, 0}, 3, LayerMask::Of(LayerNamed("Prop"))), IsEmpty());
}

TEST_F(PhysicsQueries, LevelSolidsAreTheStaticCollidersFacingOutward) {
    // Mirroring along one axis reverses the winding of the triangles, so without a correction this
    // volume would come out negative.
    Place("Ramp", {0, 1, 0}, "MeshCollider: {shape: Wedge, size: 2}").SetLocalScale({-1, 1, 1});
    Place("Post", {9, 1, 0}, "CapsuleCollider: {}");
    Place("Coin", {0, 6, 0}, "SphereCollider: {trigger: true}");
    Figure("Figure", {5, 0, 0});

    const std::vector<LevelSolid> solids = physics.LevelSolids();
    // In order of placing: 200 * 2 * 200 for the ground, half of 2 * 2 * 2 for the wedge, then the
    // post. The coin is a trigger and the figure has a body, so neither belongs to the level.
    const float volumes[] = {80000, 4, 1.2F};
    ASSERT_EQ(solids.size(), 3U);
    for (size_t i = 0; i < solids.size(); ++i) {
        const std::vector<Vec3>& at = solids[i].vertices;
        float volume = 0;  // comes out right only for a closed mesh that faces outward
        // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of
        // this product; the parts outside the mesh cancel in the sum.
        for (const auto& [a, b, c] : solids[i].triangles) volume += glm::dot(at[a], glm::cross(at[b], at[c])) / 6;
        EXPECT_NEAR(volume, volumes[i], volumes[i] / 10);
    }
}

TEST_F(PhysicsQueries, NonsenseFindsNothing) {
    EXPECT_FALSE(physics.Raycast({{0, 1, 0}, Vec3(0)}));
    // NaN fails every ordered comparison, so a check like length <= 0 would let it through.
    EXPECT_FALSE(physics.Raycast({{0, 1, 0}, {NAN, -1, 0}}));
    EXPECT_FALSE(physics.Raycast({{NAN, 1, 0}, -kUp}));
    EXPECT_FALSE(physics.Raycast({{0, 1, 0}, -kUp}, NAN));
    EXPECT_THAT(physics.OverlapSphere(Vec3(0), NAN), IsEmpty());
    EXPECT_THAT(physics.OverlapBox(Vec3(NAN), Vec3(1), kNoRotation), IsEmpty());
}

}
}
