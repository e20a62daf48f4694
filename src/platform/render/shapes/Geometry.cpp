/*
 * Turns a mesh's primitives into one indexed triangle list. Of calls Add for each primitive that
 * is large enough, opaque ones first; Add gets a plain surface in the primitive's own space, and
 * PaintedVertices places, shades and finishes its points. Unpatterned surfaces keep their shared
 * vertices, while patterned ones are split into separate triangles whose corners PatternPoint lays
 * out.
 */
#include "platform/render/shapes/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/shapes/Patterns.h"
#include "platform/render/shapes/Primitive.h"
#include "platform/render/shapes/Surface.h"

namespace platform {
namespace {

/// Paint is a little darker towards the foot of each piece, which seats it on whatever lies below.
constexpr float kFootShade = 0.9F;

float FinishValue(Finish finish) {
    switch (finish) {
        case Finish::Paint: return 0.45F;
        case Finish::Matte: return 0.05F;
        case Finish::Gloss: return 1;
        case Finish::Metal: return 2;
        case Finish::Glow: return -1;
    }
    return {};
}

std::vector<Geometry::Vertex> PaintedVertices(const Primitive& primitive, const Surface& surface) {
    const glm::mat3 turn(primitive.placement);
    // The floor keeps a primitive with no thickness from causing a division by zero below.
    const Vec3 half = glm::max(primitive.size / 2.0F, 1e-3F);
    // Half the height of the turned bounding box: with sizes 2, 4 and 1 and its x axis upright,
    // the sum is 1.
    const float halfHeight = glm::dot(glm::abs(glm::transpose(turn) * kUp), half);
    const Color& color = primitive.color;

    std::vector<Geometry::Vertex> vertices;
    for (const auto& [position, normal] : surface.points) {
        const Vec3 facing = turn * normal;
        const float height = glm::clamp((turn * position).y / halfHeight * 0.5F + 0.5F, 0.0F, 1.0F);
        // On an upright wall the shade runs from 0.9 at the foot through 0.95 halfway to 1 at the
        // top. A face that looks straight up gets 1 at any height.
        const float shade =
            primitive.finish == Finish::Glow ? 1 : glm::mix(kFootShade, 1.0F, std::max(height, facing.y));
        // Swell points away from the centre, measured in half sizes so that a box's corners swell
        // diagonally whatever its proportions. A torus has its hole there, and its inner side
        // would grow into the ring, so it uses the normal.
        vertices.push_back({
            .position = primitive.placement * Vec4(position, 1),
            .normal = facing,
            .color = Vec4(Vec3(color.r, color.g, color.b) * shade, color.a),
            .finish = FinishValue(primitive.finish),
            .pattern = Vec4(0, 0, static_cast<float>(Pattern::None), 0),
            .swell = turn * Normalized(primitive.shape == Shape::Torus ? normal : position / half),
        });
    }
    return vertices;
}

/// Where a corner of a triangle lies in the pattern, in units. Rows stay level on walls and slopes.
Vec2 PatternPoint(const Primitive& primitive, const std::array<Geometry::Vertex, 3>& triangle, Vec3 point) {
    const auto& [a, b, c] = triangle;
    const Vec3 normal = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
    const Vec3 axis = primitive.placement[1];
    if (IsNatural(primitive.pattern) && std::abs(normal.y) > 0.5F) return {point.x, point.z};
    if (std::abs(normal.y) > 0.98F) {
        // Both pattern axes should lie nearly level here, and an upright one would make the cross
        // product vanish, so the second column takes over when the first is steep.
        const Vec3 across = primitive.placement[std::abs(primitive.placement[0].y) < 0.7F ? 0 : 1];
        return {glm::dot(point, across), glm::dot(point, glm::cross(across, kUp))};
    }

    // This range relies on the order of the Shape enumerators.
    const bool isRound = primitive.shape >= Shape::Sphere && primitive.shape <= Shape::Torus && primitive.sides == 0;
    if (isRound && std::abs(glm::dot(normal, axis)) < 0.98F) {
        constexpr float kTurn = 2 * kPi;
        const Mat4 toOwn = glm::inverse(primitive.placement);
        const Vec3 own = toOwn * Vec4(point, 1);
        const Vec3 middle = toOwn * Vec4((a.position + b.position + c.position) / 3.0F, 1);
        // Measured from the triangle's middle, so that no triangle spans the seam.
        const float angle = std::atan2(middle.x, middle.z) +
                            std::atan2(own.x * middle.z - own.z * middle.x, own.x * middle.x + own.z * middle.z);
        const float tile = PatternSize(primitive.pattern) * primitive.patternScale;
        // Whole tiles must go round, or the pattern would break at the seam: a width of 2 with
        // tiles of 1 measures 6.28 around and gets 6.
        const float girth = std::max(1.0F, std::round(kTurn * primitive.size.x / 2 / tile)) * tile;
        return {angle / kTurn * girth, own.y};
    }
    const Vec3 level = glm::normalize(glm::cross(normal, kUp));
    return {glm::dot(point, level), glm::dot(point, glm::cross(level, normal))};
}

void Add(Geometry& geometry, const Primitive& primitive, float tolerance) {
    Surface surface = Surface::Of(primitive, tolerance);
    // A mirrored placement turns triangles inside out, and swapping two corners turns them back.
    if (glm::determinant(primitive.placement) < 0)
        for (Surface::Triangle& triangle : surface.triangles) std::swap(triangle[1], triangle[2]);
    const std::vector<Geometry::Vertex> vertices = PaintedVertices(primitive, surface);

    if (primitive.pattern == Pattern::None) {
        const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
        geometry.vertices.insert(geometry.vertices.end(), vertices.begin(), vertices.end());
        for (const Surface::Triangle& triangle : surface.triangles)
            for (const std::uint32_t index : triangle) geometry.indices.push_back(first + index);
        return;
    }

    // Each triangle is mapped on its own, so none can share a vertex.
    const float perUnit = 1 / (PatternSize(primitive.pattern) * primitive.patternScale);
    for (const auto& [a, b, c] : surface.triangles) {
        const std::array triangle{vertices[a], vertices[b], vertices[c]};
        for (Geometry::Vertex vertex : triangle) {
            vertex.pattern = Vec4(PatternPoint(primitive, triangle, vertex.position) * perUnit,
                                  static_cast<float>(primitive.pattern), IsNatural(primitive.pattern) ? perUnit : 0);
            geometry.indices.push_back(static_cast<std::uint32_t>(geometry.vertices.size()));
            geometry.vertices.push_back(vertex);
        }
    }
}

}

Geometry Geometry::Of(std::span<const Primitive> primitives, float tolerance) {
    Geometry geometry;
    // Two passes keep the see-through indices behind the opaque ones, so a single count can split
    // them for drawing.
    for (const bool opaque : {true, false}) {
        for (const Primitive& primitive : primitives) {
            const float longest = std::max({primitive.size.x, primitive.size.y, primitive.size.z});
            if ((primitive.color.a >= 1) == opaque && longest > 2 * tolerance) Add(geometry, primitive, tolerance);
        }
        if (opaque) geometry.opaqueIndexCount = geometry.indices.size();
    }
    return geometry;
}

}
