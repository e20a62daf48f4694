#include "support/DrawnDepth.h"
#include "support/TestWorld.h"

namespace support {
namespace {

/// The turf, the Town's jump on it, rising by 14 degrees towards +z from 0 at z = -4 to 2 at z = 4, and a tall trunk.
constexpr std::string_view kGround[] = {
    "components: [BoxCollider: {size: [60, 1, 60], center: [0, -0.5, 0]}]",
    "{template: models/scenery/fittings/jump}",
    "{position: [10, 0, 0], components: [BoxCollider: {size: [0.6, 6, 0.6], center: [0, 3, 0]}]}",
};

struct Case {
    const char* name;
    const char* thing;
    float depth;
};

constexpr Case kCases[] = {
    // The lowest that it draws, a wheel under its low end, is clear of the slope by 0.1, and the high end of its board
    // is 0.75 inside it.
    {"a board held level over the slope, deepest where the slope rises",
     R"({position: [0, 1, 0], components: [MeshRenderer: {shapes: [
         {box: [0.5, 0.1, 6], at: [0, 0.05, 0], round: 0},
         {box: [0.4, 0.55, 0.4], at: [0, -0.275, -2.8], round: 0}]}]})",
     0.75F},
    // Across the trunk's side, half a unit above the turf.
    {"a board that reaches into a trunk, which is no ground",
     R"({position: [9, 0.5, 0], components: [MeshRenderer: {shapes: [{box: [3, 0.1, 0.5], at: [0, 0.05, 0], round: 0}]}]})",
     -0.5F},
    // A picture two units high and 1.56 wide, whose feet are drawn a hair above the card's bottom edge, on the turf;
    // the block beside
    // them, under the card's empty corner, reaches up to nothing that shows.
    {"a picture standing on the turf beside a low block",
     R"({position: [0, 0, -10], components: [SpriteRenderer: {sprite: sprites/singers/toot, size: 2, pivot: [0.5, 0]}],
         children: [{position: [-0.78, 0, 0], components: [BoxCollider: {size: [0.2, 0.3, 0.5], center: [0, 0.15, 0]}]}]})",
     -0.02F},
};

TEST(DrawnDepth, MeasuresEachPointThatIsDrawnAgainstTheGroundUnderIt) {
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.name);
        TestWorld world;
        for (const std::string_view ground : kGround) world.Build(ground);
        SceneObject& thing = world.Build(row.thing);
        world.Step();
        EXPECT_NEAR(DrawnDepth(*world).Of(thing), row.depth, 0.02F);
    }
}

}
}
