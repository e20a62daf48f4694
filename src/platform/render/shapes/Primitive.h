#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace platform {

enum class Shape { Box, Wedge, Roof, Plate, Sphere, Dome, Capsule, Cylinder, Cone, Torus, Quad, Disc };

enum class Finish { Paint, Matte, Gloss, Metal, Glow };

/// The first four are natural: they run on from one object into the next, where the others stay with their object.
enum class Pattern { Grass, Sand, Rock, Water, Planks, Bricks, Tiles, Shingles, Cobbles, Checks, Stripes, None };

/// One coloured solid of a mesh. Every shape fills a box of `size` about its own origin.
struct Primitive {
    Shape shape = Shape::Box;
    Vec3 size{1};
    Mat4 placement{1};  // turns, moves and perhaps mirrors; never scales

    float round = 0;           // radius of the edges
    Vec2 taper{1};             // size of the top over that of the bottom, in x and z
    float hole = 0;            // inner diameter over outer, of a cylinder or a disc
    float arc = 360;           // degrees that a round shape sweeps about its axis
    int sides = 0;             // flat faces about a round shape's axis; 0 is smooth
    std::vector<Vec2> points;  // a plate's outline, in its own x and y

    Color color;
    Finish finish = Finish::Paint;
    Pattern pattern = Pattern::None;
    float patternScale = 1;
};

}
