/*
 * Turns one node of a mesh description into finished primitives. ReadShapeLine finds which shape
 * the node names, reads the remaining keys into a ShapeLine, whose schema rejects bad values and
 * combinations, and reads the size apart, since its meaning depends on the shape. MakePrimitive
 * then settles the placement and the defaults that depend on other fields, and Copies repeats the
 * result by steps, turns and mirroring.
 */
#include "platform/render/shapes/ShapeLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "platform/assets/Schema.h"
#include "platform/core/Bounds.h"
#include "platform/core/Transform.h"

namespace platform {

static EnumNames NamesOf(Finish) { return {"paint", "matte", "gloss", "metal", "glow"}; }

static EnumNames NamesOf(Pattern) {
    return {"grass", "sand",     "rock",    "water",  "planks",  "bricks",
            "tiles", "shingles", "cobbles", "checks", "stripes", "none"};
}

namespace {

// ReadShapeLine casts a name's position here to Shape, so the order must match the enumeration. If
// a node holds several of these keys, the earliest in this list is taken as the shape.
const EnumNames kShapeNames{"box",     "wedge",    "roof", "plate", "sphere", "dome",
                            "capsule", "cylinder", "cone", "torus", "quad",   "disc"};

/// Unless told otherwise, edges are rounded by this share of the smallest side, up to a limit.
constexpr float kUsualRoundShare = 0.18F;
// Takes over from the share once the smallest side exceeds about 0.39, which is 0.07 / 0.18.
constexpr float kUsualRoundLimit = 0.07F;
constexpr int kMostCopies = 500;

/// A line as it is written, but for its shape and size.
struct ShapeLine {
    static void Describe(Schema<ShapeLine>& schema) {
        schema.Field("at", &ShapeLine::at);
        schema.Field("on", &ShapeLine::on);
        schema.Field("rot", &ShapeLine::rot);
        schema.Field("from", &ShapeLine::from);
        schema.Field("to", &ShapeLine::to);
        schema.Field("color", &ShapeLine::color);
        schema.Field("finish", &ShapeLine::finish);
        schema.Field("pattern", &ShapeLine::pattern);
        schema.Field("patternScale", &ShapeLine::patternScale).Above(0);
        schema.Field("round", &ShapeLine::round).AtLeast(0);
        schema.Field("taper", &ShapeLine::taper).AtLeast(0);
        schema.Field("hole", &ShapeLine::hole).AtLeast(0).AtMost(0.99);
        schema.Field("arc", &ShapeLine::arc).Above(0).AtMost(360);
        schema.Field("sides", &ShapeLine::sides).AtLeast(3).AtMost(64);
        schema.Field("points", &ShapeLine::points);
        schema.Field("repeat", &ShapeLine::repeat).AtLeast(1).AtMost(kMostCopies);
        schema.Field("step", &ShapeLine::step);
        schema.Field("around", &ShapeLine::around).AtLeast(1).AtMost(kMostCopies);
        schema.Field("axis", &ShapeLine::axis);
        schema.Field("mirror", &ShapeLine::mirror);
        // The order of the tests matters: the first makes sure that 'from' and 'to' come as a
        // pair, so the third may read both after looking at 'from' alone.
        schema.Check([](const ShapeLine& line) {
            if (line.from.has_value() != line.to.has_value()) return "'from' and 'to' go together";
            if (line.on && (line.from || line.at != Vec3(0))) return "'on' takes the place of 'at', 'from' and 'to'";
            if (line.from && IsNearZero(*line.to - *line.from)) return "'from' and 'to' are the same point";
            if (line.repeat > 1 && IsNearZero(line.step)) return "'repeat' needs a 'step'";
            return IsNearZero(line.axis) ? "'axis' has no direction" : "";
        });
    }

    Vec3 at{0};
    std::optional<Vec3> on;  // the middle of the bottom of its box, which stays there whatever its height
    // With 'from' and 'to', this turn is applied before the shape is tipped into their direction,
    // so it can roll the shape about its own length.
    Quat rot = kNoRotation;
    std::optional<Vec3> from;
    std::optional<Vec3> to;
    Color color;
    // Left empty so that MakePrimitive can choose by pattern: paint without one, gloss for water,
    // matte for the others.
    std::optional<Finish> finish;
    Pattern pattern = Pattern::None;
    float patternScale = 1;
    // Empty asks for the usual rounding, whereas a written 0 asks for sharp edges.
    std::optional<float> round;
    // Empty means 0 for a cone, which gives it a point, and 1 for other shapes.
    std::optional<Vec2> taper;
    float hole = 0;
    float arc = 360;
    int sides = 0;
    std::vector<Vec2> points;
    int repeat = 1;
    Vec3 step{0};
    int around = 1;
    Vec3 axis = kUp;
    bool mirror = false;
};

/// One number for every axis; or width and height, the depth being the width; or all three.
/// Two numbers are width and depth for what has no height of its own to give.
Vec3 ReadSize(const Node& node, bool hasHeight, const Reading& reading) {
    Vec3 size;
    // With a height, [2, 3] becomes (2, 3, 2); without, it becomes (2, 1, 3), where the 1 is a
    // placeholder that MakePrimitive overwrites.
    if (node.IsList() && node.Items().size() == 2) {
        const auto two = ReadAs<Vec2>(node, reading);
        size = hasHeight ? Vec3(two.x, two.y, two.x) : Vec3(two.x, 1, two.y);
    } else {
        size = ReadAs<Vec3>(node, reading);
    }
    if (std::min({size.x, size.y, size.z}) <= 0) node.FailExpecting("a size above 0");
    return size;
}

/// Moves a plate's outline round its own origin, and sizes the plate to hold it.
void CentreOutline(Primitive& plate) {
    // An outline of (2, 0), (4, 0), (4, 1) has its centre at (3, 0.5), so its points become (-1,
    // -0.5), (1, -0.5), (1, 0.5) and its size 2 by 1. Moving the placement by the same centre, in
    // the plate's own axes, leaves the plate where it was drawn. Of the written size only the
    // depth survives.
    Bounds bounds;
    for (const Vec2 point : plate.points) bounds.Include(Vec3(point, 0));
    for (Vec2& point : plate.points) point -= Vec2(bounds.Center());
    plate.size = Vec3(Vec2(bounds.Size()), plate.size.z);
    plate.placement = glm::translate(plate.placement, bounds.Center());
}

// The steps build on each other: 'from' and 'to' replace height and placement, a plate then takes
// its size from its outline, and flat shapes lose their height. The rounding comes last because it
// depends on the final size.
Primitive MakePrimitive(Shape shape, Vec3 size, const ShapeLine& line) {
    Primitive primitive{
        .shape = shape,
        .size = size,
        .placement = Transform{line.on ? *line.on + line.rot * Vec3(0, size.y / 2, 0) : line.at, line.rot}.Matrix(),
        .taper = line.taper.value_or(Vec2(shape == Shape::Cone ? 0 : 1)),
        .hole = line.hole,
        .arc = line.arc,
        .sides = line.sides,
        .points = line.points,
        .color = line.color,
        .finish = line.finish.value_or(line.pattern == Pattern::None    ? Finish::Paint
                                       : line.pattern == Pattern::Water ? Finish::Gloss
                                                                        : Finish::Matte),
        .pattern = line.pattern,
        .patternScale = line.patternScale,
    };
    if (line.from) {
        const Vec3 along = Normalized(*line.to - *line.from);
        // A capsule's ends are balls about the two points, so that a chain of them bends smoothly.
        const float radius = shape == Shape::Capsule ? size.x / 2 : 0;
        // A capsule 0.2 wide from y = 0 to y = 1 reaches from -0.1 to 1.1 and is 1.2 high. The
        // upper ball shrinks with the taper, so its share of the length does too.
        const Vec3 bottom = *line.from - along * radius;
        const Vec3 top = *line.to + along * radius * primitive.taper.x;
        primitive.size.y = glm::distance(bottom, top);
        // 'at' still counts here and moves both end points together.
        primitive.placement = Transform{line.at + (bottom + top) / 2.0F, Quat(kUp, along) * line.rot}.Matrix();
    }
    if (shape == Shape::Plate) CentreOutline(primitive);
    if (shape == Shape::Quad || shape == Shape::Disc) primitive.size.y = 0;

    // A ramp must meet the ground, and pieces of ground each other.
    const bool keepsEdges = shape == Shape::Wedge || line.pattern == Pattern::Grass || line.pattern == Pattern::Sand;
    // A quad or disc has a height of 0 by now, so its usual rounding comes out as 0.
    const float smallest = std::min({primitive.size.x, primitive.size.y, primitive.size.z});
    primitive.round = line.round.value_or(keepsEdges ? 0 : std::min(smallest * kUsualRoundShare, kUsualRoundLimit));
    return primitive;
}

// Makes around * repeat copies, twice that with 'mirror': 4 turns of 3 steps, mirrored, give 24.
std::vector<Primitive> Copies(const Primitive& original, const ShapeLine& line) {
    std::vector<Primitive> copies;
    for (int turn = 0; turn < line.around; ++turn) {
        // Dividing by the number of turns, not one less, keeps the last copy off the first: four
        // stand at 0, 90, 180 and 270 degrees.
        const Quat rotation = AngleAxis(360.0F * static_cast<float>(turn) / static_cast<float>(line.around), line.axis);
        for (int step = 0; step < line.repeat; ++step) {
            Primitive copy = original;
            // Read from right to left: the primitive is placed, then stepped, then turned about
            // the mesh's origin. The steps therefore turn too, and run outwards like spokes.
            copy.placement =
                glm::translate(glm::mat4_cast(rotation), line.step * static_cast<float>(step)) * copy.placement;
            copies.push_back(copy);
            if (!line.mirror) continue;
            // Applied last, so the reflection is in the mesh's own plane x = 0, whatever the
            // copy's turn.
            copy.placement = glm::scale(Mat4(1), Vec3(-1, 1, 1)) * copy.placement;
            copies.push_back(copy);
        }
    }
    return copies;
}

}

std::vector<Primitive> ReadShapeLine(const Node& node, const Reading& reading) {
    const auto name =
        std::ranges::find_if(kShapeNames, [&](std::string_view key) { return node.Find(key) != nullptr; });
    if (name == kShapeNames.end()) node.FailExpecting(fmt::format("a shape ({})", fmt::join(kShapeNames, ", ")));
    const auto shape = static_cast<Shape>(name - kShapeNames.begin());
    // The shape's key is taken out because it is no field of ShapeLine; its value is the size,
    // read further down.
    const auto line = ReadAs<ShapeLine>(node.Without(*name), reading);
    if (shape == Shape::Plate ? line.points.size() < 3 : !line.points.empty())
        node.Fail("a plate, and only a plate, has three or more 'points'");

    // Two end points supply the height themselves, so a pair of numbers is then width and depth.
    const bool hasHeight = shape != Shape::Quad && shape != Shape::Disc && !line.from;
    const Primitive primitive = MakePrimitive(shape, ReadSize(node.At(*name), hasHeight, reading), line);
    // Only now does `size` hold the outline's own extent. Points (0, 0), (1, 0), (2, 0) pass the
    // count above, but give 2 * 0.
    if (shape == Shape::Plate && primitive.size.x * primitive.size.y == 0) node.Fail("the plate's outline has no area");
    return Copies(primitive, line);
}

}
