/*
 * Reads shapes from short lines of content and checks the triangles made from them, their bounds
 * and the messages for faulty lines. MeshOf turns a line into a mesh, and Geometry::Of turns its
 * primitives into triangles, coarser as the tolerance grows. The last tests place meshes on
 * objects and bones and check that world bounds follow them.
 */
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/shapes/Geometry.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using support::IsNear;
using testing::HasSubstr;

class MeshTest : public testing::Test {
protected:
    const Mesh& MeshOf(std::string_view line) { return world.Asset<Mesh>(fmt::format("[{{{}}}]", line)); }

    support::TestWorld world;
};

/// Comes out wrong for a surface with a gap, or with triangles that face inwards.
float VolumeOf(const Geometry& geometry) {
    float volume = 0;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        // The shift moves the shape off the origin. A face in a plane through the origin adds no
        // volume, so without the shift a missing base at height 0 would go unnoticed.
        const auto corner = [&](std::size_t n) { return geometry.vertices[geometry.indices[i + n]].position + 1.0F; };
        // A triangle and the origin span a tetrahedron of a sixth of this product, negative when
        // the triangle faces the origin. Over a closed surface the parts outside the shape cancel
        // out.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(MeshTest, ShapesAreClosedSolidsOfTheirTrueSize) {
    // Volumes come from plain formulas. A 2 by 2 by 8 box rounded by 1 is a sphere of radius 1
    // plus a cylinder 6 long, so kPi * (4/3 + 6). A box of 2 tapered to half has ends of area 4
    // and 1, so 2/3 * (4 + 2 + 1) = 14/3.
    const struct {
        std::string_view line;
        float volume;
        Vec3 size;
    } cases[] = {
        {"box: [1, 2, 3], round: 0", 6, {1, 2, 3}},
        {"box: [2, 2, 8], round: 1", kPi * (4.0F / 3 + 6), {2, 2, 8}},
        {"box: 2, round: 0, taper: 0.5", 14.0F / 3, {2, 2, 2}},
        {"wedge: [1, 2, 3]", 3, {1, 2, 3}},
        {"roof: [1, 2, 3], round: 0, pattern: shingles", 3, {1, 2, 3}},
        {"plate: 1, round: 0, points: [[0, 0], [0, 3], [1, 3], [1, 1], [3, 1], [3, 0]]", 5, {3, 3, 1}},
        {"sphere: [2, 4, 6]", 8 * kPi, {2, 4, 6}},
        {"dome: [2, 1]", 2 * kPi / 3, {2, 1, 2}},
        {"capsule: 2, from: [0, 0, 0], to: [3, 0, 0]", kPi * (4.0F / 3 + 3), {5, 2, 2}},
        {"cylinder: [2, 3], round: 0, hole: 0.5", 2.25F * kPi, {2, 3, 2}},
        {"cone: [2, 3], round: 0", kPi, {2, 3, 2}},
        {"cone: [2, 3], round: 0, sides: 4", 4, {2, 3, 2}},
        {"torus: [6, 2]", 4 * kPi * kPi, {6, 2, 6}},
        {"box: 1, round: 0, at: [2, 0, 0], mirror: true, repeat: 3, step: [0, 2, 0]", 6, {5, 5, 1}},
        {"box: 1, round: 0, at: [2, 0, 0], around: 4", 4, {5, 1, 5}},
    };
    for (const auto& [line, volume, size] : cases) {
        SCOPED_TRACE(line);
        const Mesh& mesh = MeshOf(line);
        // Flat triangles cut the corners of round surfaces, so even a fine mesh misses the exact
        // volume slightly.
        EXPECT_NEAR(VolumeOf(Geometry::Of(mesh.Primitives(), 0.001F)), volume, volume * 0.015F);
        EXPECT_THAT(mesh.LocalBounds().Size(), IsNear(size, 0.01F));
    }
}

TEST_F(MeshTest, TheBoxOfShapesThatLeaveTheirOwnHoldsAllThatIsDrawn) {
    // Shapes cut short, faceted or widening upward are measured from their surface, which between the measured points
    // reaches further out: an arch turned over showed below the box, and sank into the ground.
    for (const std::string_view line :
         {"cylinder: [7.2, 1], hole: 0.9, arc: 180, rot: [-90, 0, 0]",
          "cylinder: [7.2, 1], hole: 0.9, arc: 180, rot: [90, 0, 0]", "torus: [3, 0.4], arc: 110, rot: [90, 0, 0]",
          "cone: [2, 1], sides: 5", "sphere: 3, arc: 250, rot: [0, 0, 33]", "cylinder: [1, 2], taper: 1.7"}) {
        SCOPED_TRACE(line);
        const Mesh& mesh = MeshOf(line);
        const Bounds& box = mesh.LocalBounds();
        Bounds drawn;
        for (const Geometry::Vertex& vertex : Geometry::Of(mesh.Primitives(), 0.0005F).vertices)
            drawn.Include(vertex.position);
        // Just the part that sticks out counts, as a box may be larger than its shape: a drawn
        // -0.6 against a box at -0.5 leaves -0.1 and fails, while -0.4 is cut to 0.
        EXPECT_THAT(glm::min(drawn.min - box.min, 0.0F), IsNear(Vec3(0), 1e-4F)) << "below its box";
        EXPECT_THAT(glm::max(drawn.max - box.max, 0.0F), IsNear(Vec3(0), 1e-4F)) << "above its box";
    }
}

TEST_F(MeshTest, AShapeStoodOnAPointKeepsItsBottomThereWhateverItsHeight) {
    // Feet of every height stand on their sole, rather than reach below it when they are made taller.
    for (const float height : {0.28F, 0.42F, 1.0F}) {
        const Bounds box = MeshOf(fmt::format("dome: [0.4, {}, 0.6], on: [0, -0.5, 0.1]", height)).LocalBounds();
        // The depth of 0.6 about z = 0.1 gives -0.2 to 0.4, and the bottom stays at -0.5 for all
        // three heights.
        EXPECT_THAT(box.min, IsNear({-0.2F, -0.5F, -0.2F})) << height;
        EXPECT_THAT(box.max, IsNear({0.2F, height - 0.5F, 0.4F})) << height;
    }
    // Turned, it turns about that point.
    const Bounds turned = MeshOf("box: [1, 2, 1], round: 0, on: [1, 0, 0], rot: [0, 0, 90]").LocalBounds();
    // Standing on x = 1 and 2 tall, the box tips over that point to lie from x = 1 to -1, so its
    // centre lands on the origin.
    EXPECT_THAT(turned.Center(), IsNear({0, 0, 0}));
    EXPECT_THAT(turned.Size(), IsNear({2, 1, 1}));
}

TEST_F(MeshTest, FarAwayShapesAreCoarserAndTinyOnesGo) {
    const auto triangles = [&](std::string_view line, float tolerance) {
        return Geometry::Of(MeshOf(line).Primitives(), tolerance).indices.size() / 3;
    };
    EXPECT_LT(triangles("sphere: 1", 0.03F) * 10, triangles("sphere: 1", 0.001F));
    // Rounding of 0.05 is finer than the tolerance, so six plain faces of two triangles are left.
    EXPECT_EQ(triangles("box: 1, round: 0.05", 0.1F), 12);
    EXPECT_EQ(triangles("sphere: 0.1", 0.1F), 0);
}

TEST_F(MeshTest, MistakesAreNamed) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ball: 1", "a shape (box"},
        {"box: 1, sphere: 1", "sphere"},
        {"box: [1, 0, 1]", "a size above 0"},
        {"capsule: 1, from: [0, 0, 0]", "go together"},
        {"plate: 1, points: [[0, 0], [1, 1]]", "three or more"},
        {"plate: 1, points: [[0, 0], [0, 0], [0, 0]]", "no area"},
        {"box: 1, pattern: fur", "one of grass"},
        {"box: 1, at: [0, 1, 0], on: [0, 0, 0]", "takes the place of 'at'"},
        {"capsule: 1, on: [0, 0, 0], from: [0, 0, 0], to: [0, 1, 0]", "takes the place of 'at'"},
    };
    for (const auto& [line, problem] : cases) {
        // The matcher has to make the call itself to catch the error, so the reading is wrapped up
        // instead of done here.
        const auto read = [&, text = line] { MeshOf(text); };
        EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(HasSubstr(problem))) << line;
    }
}

TEST_F(MeshTest, RendererBoundsFollowTheObject) {
    const SceneObject& object = world.Build(
        "{position: [5, 0, 0], rotation: [0, 90, 0], scale: 2, "
        "components: [MeshRenderer: {shapes: [{box: [1, 2, 3], at: [0, 1, 0]}]}]}");
    const Bounds bounds = object.Require<Visual>().WorldBounds();
    // The quarter turn swaps width and depth, giving 3, 2, 1, and the scale doubles that. The
    // offset of 1 doubles too, which puts the centre at height 2.
    EXPECT_THAT(bounds.Size(), IsNear({6, 4, 2}));
    EXPECT_THAT(bounds.Center(), IsNear({5, 2, 0}));
}

TEST_F(MeshTest, ASkinMovesWithWhicheverBonesItIsGiven) {
    const SceneObject& figure = world.Build(R"(
        components: [SkinnedMeshRenderer: {rootBone: Hips, bones: [Head], skin: [[{box: 1}]]}]
        children: [{name: Hips}, {name: Head, position: [0, 2, 0]}, {name: Other, position: [4, 0, 0]}])");
    auto& skin = figure.Require<SkinnedMeshRenderer>();
    EXPECT_THAT(skin.WorldBounds().Center(), IsNear({0, 2, 0}));
    skin.bones = {figure.Find("Other")};
    EXPECT_THAT(skin.WorldBounds().Center(), IsNear({4, 0, 0}));
    figure.Find("Other")->Destroy();
    world.Step();
    // With its bone destroyed the skin must still give usable bounds, here about the origin, where
    // both the figure and Hips stand.
    EXPECT_THAT(skin.WorldBounds().Center(), IsNear({0, 0, 0}));
}

}
}
