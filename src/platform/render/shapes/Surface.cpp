/*
 * Turns a primitive into points with normals and the triangles between them. Surface::Of sends
 * flat-sided shapes to Extrude, which pushes an outline along z, and round ones to Spin, which
 * turns a profile from RoundProfile about y; Quad makes a bare rectangle. They add points in rows
 * of equal length and call JoinRows straight after a row, while AddFace fills the flat ends.
 * AddTriangle takes its winding from the normals, so these must be right before anything is
 * joined. Placement, colour and pattern play no part here.
 */
#include "platform/render/shapes/Surface.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/render/shapes/Primitive.h"
#include "platform/render/shapes/Profile.h"

namespace platform {
namespace {

constexpr float kQuarter = kPi / 2;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::uint32_t NextIndex(const Surface& surface) { return static_cast<std::uint32_t>(surface.points.size()); }

/// Winds the triangle to agree with its normals, and leaves out one without area.
void AddTriangle(Surface& surface, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto &pa = surface.points[a], &pb = surface.points[b], &pc = surface.points[c];
    const Vec3 ab = pb.position - pa.position, bc = pc.position - pb.position, ca = pa.position - pc.position;
    // Points do coincide in normal use: at the poles of a sphere, and at sharp corners, where two
    // points differ only in their normals.
    if (std::min({glm::length(ab), glm::length(bc), glm::length(ca)}) < 1e-5F) return;
    const bool outwards = glm::dot(glm::cross(ab, bc), pa.normal + pb.normal + pc.normal) > 0;
    surface.triangles.push_back(outwards ? Surface::Triangle{a, b, c} : Surface::Triangle{a, c, b});
}

/// Joins the last two rows of `length` points each.
void JoinRows(Surface& surface, std::size_t length) {
    const auto row = static_cast<std::uint32_t>(length);
    // Each point of the last row forms a four-sided cell with its successor and the two points
    // before them in the previous row, so the loop stops one short of the end. With rows of 2 and
    // points 0 to 3, i is 2 and the triangles are 0, 1, 3 and 0, 3, 2.
    for (std::uint32_t i = NextIndex(surface) - row; i + 1 < NextIndex(surface); ++i) {
        AddTriangle(surface, i - row, i - row + 1, i + 1);
        AddTriangle(surface, i - row, i + 1, i);
    }
}

/// Fills an anticlockwise polygon, which may be concave, by clipping its ears.
void AddFace(Surface& surface, std::vector<Vec2> outline, float z, float facing) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5F; };
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    while (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();

    std::vector<std::uint32_t> left(outline.size());
    // The indices must be numbered before the corners are added, as NextIndex moves on with each
    // one.
    std::iota(left.begin(), left.end(), NextIndex(surface));
    for (const Vec2 corner : outline) surface.points.push_back({Vec3(corner, z), Vec3(0, 0, facing)});

    const auto at = [&](std::uint32_t index) { return Vec2(surface.points[index].position); };
    for (std::size_t i = 0, misses = 0; left.size() >= 3; i = (i + 1) % left.size()) {
        const std::uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        // A corner on the triangle's border counts as inside. The triangle's own three are left
        // out by index, not by place.
        const auto inside = [&](std::uint32_t p) {
            return p != a && p != b && p != c && Cross(at(b) - at(a), at(p) - at(a)) >= 0 &&
                   Cross(at(c) - at(b), at(p) - at(b)) >= 0 && Cross(at(a) - at(c), at(p) - at(c)) >= 0;
        };
        const bool isEar = Cross(at(b) - at(a), at(c) - at(b)) >= 0 && std::ranges::none_of(left, inside);
        // After a full round without an ear, the next corner is clipped regardless. Without this
        // an outline that crosses itself could keep the loop running for ever. With 4 corners
        // left, 4 misses are passed over and the fifth is cut.
        if (!isEar && ++misses <= left.size()) continue;
        AddTriangle(surface, a, b, c);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        misses = 0;
    }
}

/// Pushes a polygon along z, rounding every edge.
Surface Extrude(std::vector<Vec2> corners, float depth, float round, float tolerance) {
    // Twice the signed area. A negative sum means clockwise, which would turn the normals of
    // RoundCorners inwards and make AddFace see convex corners as hollow.
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) area += Cross(corners[i], corners[(i + 1) % corners.size()]);
    if (area < 0) std::ranges::reverse(corners);

    const Profile outline = RoundCorners(corners, true, round, tolerance);
    // The two arcs of the rim share the depth, so each gets at most half: a round of 0.3 on a
    // depth of 0.4 gives 0.2.
    const float bevel = std::min(round, depth / 2);
    // In the rim, x is how far a ring lies outside the outline, along its normals, and y is its z.
    // It runs from (-bevel, -depth / 2) out to 0 and back to (-bevel, depth / 2).
    Profile rim;
    if (bevel > 0) {
        const int steps = ArcSteps(bevel, kQuarter, tolerance);
        AddArc(rim, Vec2(-bevel, bevel - depth / 2), Vec2(bevel), -kQuarter, 0, steps);
        AddArc(rim, Vec2(-bevel, depth / 2 - bevel), Vec2(bevel), 0, kQuarter, steps);
    } else {
        rim = {{{0, -depth / 2}, {1, 0}}, {{0, depth / 2}, {1, 0}}};
    }

    Surface surface;
    for (const ProfilePoint& ring : rim) {
        for (const ProfilePoint& point : outline)
            surface.points.push_back({Vec3(point.position + point.normal * ring.position.x, ring.position.y),
                                      Vec3(point.normal * ring.normal.x, ring.normal.y)});
        // The first ring has no row before it to join.
        if (&ring != &rim.front()) JoinRows(surface, outline.size());
    }
    std::vector<Vec2> face;
    // Drawn in by the bevel, the flat ends meet the first and last ring exactly. They get points
    // of their own, with normals straight along z.
    for (const ProfilePoint& point : outline) face.push_back(point.position - point.normal * bevel);
    AddFace(surface, face, -depth / 2, -1);
    AddFace(surface, face, depth / 2, 1);
    return surface;
}

/// Spins a profile of the given radius about y, and stretches the result to the primitive's width and depth.
Surface Spin(const Profile& profile, float radius, const Primitive& primitive, float tolerance) {
    const bool faceted = primitive.sides > 0;
    const float sweep = glm::radians(primitive.arc);
    const float widest = std::max(primitive.size.x, primitive.size.z) / 2;
    const int steps = faceted ? primitive.sides : ArcSteps(widest, sweep, tolerance);
    // Angles are measured from +z towards +x, and the sweep is centred on +z. An odd number of
    // sides already has a flat there, while an even number over a full turn needs half a step
    // more.
    const float step = sweep / static_cast<float>(steps);
    // The size is measured across the flats, so that four sides make a square of that size.
    const float toCorner = faceted ? 1 / std::cos(step / 2) : 1;
    // Positions are multiplied by this and normals divided by it, which keeps them upright on an
    // elliptical body. A width of 2 and a depth of 4 with radius 1 give 1 and 2.
    const Vec3 stretch(primitive.size.x / 2 / radius, 1, primitive.size.z / 2 / radius);

    // A flat, not a corner, looks along +z.
    const float start = -sweep / 2 + (faceted && primitive.arc == 360 && steps % 2 == 0 ? step / 2 : 0);

    Surface surface;
    const auto addRow = [&](float angle, float normalAngle) {
        const Vec3 out = Vec3(std::sin(angle), 0, std::cos(angle)) * toCorner;
        const Vec3 facing(std::sin(normalAngle), 0, std::cos(normalAngle));
        for (const ProfilePoint& point : profile)
            surface.points.push_back({(out * point.position.x + kUp * point.position.y) * stretch,
                                      glm::normalize((facing * point.normal.x + kUp * point.normal.y) / stretch)});
    };
    for (int i = 0; i < steps; ++i) {
        const float from = start + step * static_cast<float>(i);
        const float to = from + step;
        // A flat face needs two rows of its own, both with the normal of its middle, so that the
        // edges stay hard. A smooth surface shares rows between neighbours: 6 sides make 12 rows,
        // 6 smooth steps only 7.
        if (faceted || i == 0) addRow(from, faceted ? from + step / 2 : from);
        addRow(to, faceted ? from + step / 2 : to);
        JoinRows(surface, profile.size());
    }
    return surface;
}

Profile CapsuleProfile(float radius, float height, float taper, float tolerance) {
    // When the two balls do not fit into the height they are flattened: radius 0.5, taper 1 and
    // height 0.5 give 0.5, so each is 0.25 high.
    const float squash = std::min(1.0F, height / (radius + radius * taper));
    const Vec2 bottom(radius, radius * squash);
    const Vec2 top = bottom * taper;
    const float between = height - bottom.y - top.y;
    // The angle at which a straight side touches both balls. Ending one arc and starting the other
    // there joins them without a crease: radii 0.5 and 0.25 with centres 1.25 apart give
    // asin(0.2), about 11.5 degrees. The condition keeps the ratio below 1 and avoids dividing by
    // 0.
    const float lean = between > std::abs(bottom.x - top.x) ? std::asin((bottom.x - top.x) / between) : 0;
    const int steps = ArcSteps(std::max(bottom.x, top.x), kQuarter, tolerance);
    Profile profile;
    AddArc(profile, Vec2(0, bottom.y - height / 2), bottom, -kQuarter, lean, steps);
    AddArc(profile, Vec2(0, height / 2 - top.y), top, lean, kQuarter, steps);
    return profile;
}

// In the profile, x is the distance from the axis and y the height. Only the taper's x is used,
// since one profile serves all directions.
Profile RoundProfile(const Primitive& primitive, float radius, float round, float tolerance) {
    const float top = primitive.size.y / 2;
    const float inner = radius * primitive.hole;
    const float taper = primitive.taper.x;
    Profile profile;
    switch (primitive.shape) {
        case Shape::Sphere:
            // Doubling the steps of a quarter puts a point exactly on the equator, so the full
            // width is reached.
            AddArc(profile, Vec2(0), Vec2(radius, top), -kQuarter, kQuarter,
                   2 * ArcSteps(std::max(radius, top), kQuarter, tolerance));
            return profile;
        case Shape::Dome:
            profile = {{{0, -top}, {0, -1}}, {{radius, -top}, {0, -1}}};
            AddArc(profile, Vec2(0, -top), Vec2(radius, 2 * top), 0, kQuarter,
                   ArcSteps(std::max(radius, 2 * top), kQuarter, tolerance));
            return profile;
        case Shape::Capsule: return CapsuleProfile(radius, primitive.size.y, taper, tolerance);
        case Shape::Torus:
            // The height is the thickness of the tube, whose centre runs at the radius less half
            // of that.
            AddArc(profile, Vec2(radius - top, 0), Vec2(top), -kPi, kPi, ArcSteps(top, 2 * kPi, tolerance));
            return profile;
        case Shape::Disc:
            return {{{inner, 0}, {0, -1}}, {{radius, 0}, {0, -1}}, {{radius, 0}, {0, 1}}, {{inner, 0}, {0, 1}}};
        default:
            // Cylinders and cones. With a hole the four corners form a closed loop that includes
            // the inner wall. Without one the curve is open and its ends stay sharp on the axis. A
            // cone's top corners fall together and are merged by RoundCorners.
            return RoundCorners(
                std::array{Vec2(inner, -top), Vec2(radius, -top), Vec2(radius * taper, top), Vec2(inner * taper, top)},
                inner > 0, round, tolerance);
    }
}

/// Narrows the surface towards its top.
Surface Taper(Surface surface, float height, Vec2 taper) {
    if (taper == Vec2(1)) return surface;
    // The scale runs from 1 at the bottom to `taper` at the top: with height 2 and taper 0.5 the
    // slope is -0.25, and the top gets 1 - 0.25 * 2 = 0.5.
    const Vec2 slope = (taper - 1.0F) / height;
    for (auto& [position, normal] : surface.points) {
        // The lower limit keeps a taper of 0 from dividing the normals by 0.
        const Vec2 scale = glm::max(1.0F + slope * (position.y + height / 2), 1e-3F);
        const Vec2 across = Vec2(normal.x, normal.z) / scale;
        // Tilts the normal upwards where the sides lean in. It needs the position from before the
        // scaling, so the position must change last.
        const float rise = normal.y - glm::dot(across, slope * Vec2(position.x, position.z));
        normal = glm::normalize(Vec3(across.x, rise, across.y));
        position *= Vec3(scale.x, 1, scale.y);
    }
    return surface;
}

/// A quarter turn about y, which takes x to z.
Surface TurnXToZ(Surface surface) {
    // A true turn, not a reflection, so the triangles keep their winding.
    for (auto& [position, normal] : surface.points) {
        position = Vec3(-position.z, position.y, position.x);
        normal = Vec3(-normal.z, normal.y, normal.x);
    }
    return surface;
}

Surface Quad(Vec3 half) {
    Surface surface;
    // Each side has four points of its own, so the rectangle faces both up and down.
    for (const Vec3 normal : {kUp, -kUp}) {
        for (const float z : {-half.z, half.z})
            for (const float x : {-half.x, half.x}) surface.points.push_back({Vec3(x, 0, z), normal});
        JoinRows(surface, 2);
    }
    return surface;
}

}

Surface Surface::Of(const Primitive& primitive, float tolerance) {
    const Vec3 size = primitive.size;
    const Vec3 half = size / 2.0F;
    // A rounding this small would hardly show at the given tolerance, so the edge is made sharp
    // and saves points.
    const float round = primitive.round < 1.5F * tolerance ? 0 : primitive.round;
    const float solidRound = std::min({round, half.x, half.y, half.z});
    switch (primitive.shape) {
        case Shape::Box:
            return Taper(Extrude({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, size.z,
                                 solidRound, tolerance),
                         size.y, primitive.taper);
        case Shape::Wedge:
            // Drawn with depth as x and pushed along the width, then turned so that the ramp rises
            // towards +z.
            return TurnXToZ(
                Extrude({{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}}, size.x, solidRound, tolerance));
        case Shape::Roof:
            return Extrude({{-half.x, -half.y}, {half.x, -half.y}, {0, half.y}}, size.z, solidRound, tolerance);
        case Shape::Plate: return Extrude(primitive.points, size.z, solidRound, tolerance);
        case Shape::Quad: return Quad(half);
        // The profile is made for the width alone; Spin stretches it to the depth.
        default: return Spin(RoundProfile(primitive, half.x, round, tolerance), half.x, primitive, tolerance);
    }
}

}
