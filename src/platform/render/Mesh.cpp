#include "platform/render/Mesh.h"

#include <algorithm>
#include <functional>
#include <string>

#include "platform/core/Extremes.h"
#include "platform/render/shapes/Geometry.h"
#include "platform/render/shapes/ShapeLine.h"
#include "platform/render/shapes/Surface.h"

namespace platform {
namespace {

// For shapes that stray from their box: how finely they are measured, as a share of their size, and how far out the
// surface may reach between the measured points, in those tolerances.
constexpr float kBoundsTolerance = 0.0002F;
constexpr float kBulge = 3;
// How finely the extremes are found, as a share of the size, and how many they may be.
constexpr float kExtremesTolerance = 0.001F;
constexpr float kFinestExtremesTolerance = 0.0002F;
constexpr size_t kMostExtremes = 256;

std::size_t Hash(std::size_t before, const Primitive& p) {
    std::string bytes;
    const auto add = [&](const auto&... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    add(before, p.shape, p.size, p.placement, p.round, p.taper, p.hole, p.arc, p.sides, p.color, p.finish, p.pattern,
        p.patternScale);
    for (const Vec2& point : p.points) add(point);
    return std::hash<std::string>()(bytes);
}

/// Where a primitive reaches: in its own axes, and in the mesh's.
struct Reach {
    Bounds own;
    Bounds placed;
};

Reach ReachOf(const Primitive& primitive) {
    const bool staysInItsBox =
        primitive.sides == 0 && primitive.arc == 360 && primitive.taper.x <= 1 && primitive.taper.y <= 1;
    if (staysInItsBox) {
        const Bounds box{-primitive.size / 2.0F, primitive.size / 2.0F};
        return {box, box.Transformed(primitive.placement)};
    }

    // The points lie on the true surface, which bulges out between them: an arch measured coarsely and turned over
    // reached further below its box than the box said.
    const float tolerance = glm::length(primitive.size) * kBoundsTolerance;
    Reach reach;
    for (const Surface::Point& point : Surface::Of(primitive, tolerance).points) {
        reach.own.Include(point.position);
        reach.placed.Include(Vec3(primitive.placement * Vec4(point.position, 1)));
    }
    for (Bounds* bounds : {&reach.own, &reach.placed})
        *bounds = {bounds->min - kBulge * tolerance, bounds->max + kBulge * tolerance};
    return reach;
}

}

const std::vector<Vec3>& Mesh::Extremes() const {
    if (!_extremes) {
        const float tolerance = std::max(glm::length(_bounds.Size()) * kExtremesTolerance, kFinestExtremesTolerance);
        std::vector<Vec3> corners;
        for (const Geometry::Vertex& vertex : Geometry::Of(_primitives, tolerance).vertices)
            corners.push_back(vertex.position);
        _extremes = HullCorners(corners, tolerance, kMostExtremes);
    }
    return *_extremes;
}

void Mesh::Add(const Primitive& primitive) {
    _primitives.push_back(primitive);
    const Reach reach = ReachOf(primitive);
    _bounds.Include(reach.placed);
    for (const float x : {reach.own.min.x, reach.own.max.x}) {
        for (const float y : {reach.own.min.y, reach.own.max.y}) {
            for (const float z : {reach.own.min.z, reach.own.max.z})
                _corners.emplace_back(primitive.placement * Vec4(x, y, z, 1));
        }
    }
    _hasPatterns |= primitive.pattern != Pattern::None;
    _isAllGlow &= primitive.finish == Finish::Glow;
    _hasSeeThroughParts |= primitive.color.a < 1;
    _fingerprint = Hash(_fingerprint, primitive);
}

void Read(const Node& node, Mesh& mesh, const Reading& reading) {
    if (node.IsMap()) node.AllowOnlyKeys({"shapes"});
    ContentError problems;
    for (const Node& line : (node.IsMap() ? node.At("shapes") : node).Items()) {
        problems.Collect([&] {
            for (const Primitive& primitive : ReadShapeLine(line, reading)) mesh.Add(primitive);
        });
    }
    problems.ThrowIfAny();
}

}
