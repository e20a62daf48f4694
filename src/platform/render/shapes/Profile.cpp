/*
 * Builds the outlines that solids are made from, as points that each carry an outward normal.
 * RoundCorners cleans a polygon and passes its corners to AddCorner, which replaces each with a
 * short arc or with two points in one place. ArcSteps sets how finely arcs are cut, there and for
 * callers of AddArc.
 */
#include "platform/render/shapes/Profile.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kFinestStep = kPi / 24;
constexpr float kCoarsestStep = kPi / 2;
constexpr float kNothing = 1e-4F;

Vec2 OutwardNormal(Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

// An arc takes up radius * tan(turn / 2) of each edge, and may use half the shorter one so that
// neighbouring arcs cannot overlap: in a unit square the radius stops at 0.5. A corner that turns
// inwards has a negative `turn`, which puts the centre on the outer side while the normals still
// point outwards.
void AddCorner(Profile& profile, Vec2 before, Vec2 corner, Vec2 after, float radius, float tolerance) {
    const Vec2 in = OutwardNormal(before, corner);
    const Vec2 out = OutwardNormal(corner, after);
    const float turn = std::atan2(in.x * out.y - in.y * out.x, glm::dot(in, out));
    const float room = std::min(glm::distance(before, corner), glm::distance(corner, after)) / 2;
    radius = std::min(radius, room / std::max(std::tan(std::abs(turn) / 2), kNothing));
    if (radius < kNothing || std::abs(turn) < kNothing) {
        profile.push_back({corner, in});
        profile.push_back({corner, out});
        return;
    }
    const float signedRadius = std::copysign(radius, turn);
    const Vec2 centre = corner - glm::normalize(in + out) * signedRadius / std::cos(turn / 2);
    const int steps = ArcSteps(radius, std::abs(turn), tolerance);
    for (int step = 0; step <= steps; ++step) {
        const float angle = std::atan2(in.y, in.x) + turn * static_cast<float>(step) / static_cast<float>(steps);
        const Vec2 normal(std::cos(angle), std::sin(angle));
        profile.push_back({centre + normal * signedRadius, normal});
    }
}

}

int ArcSteps(float radius, float radians, float tolerance) {
    // A chord over angle s strays from its arc by about radius * s * s / 8, solved here for s.
    // Radius 1 and tolerance 0.005 give 0.2, so a quarter turn takes 8 pieces.
    const float step = std::clamp(std::sqrt(8 * tolerance / std::max(radius, kNothing)), kFinestStep, kCoarsestStep);
    return std::max(1, static_cast<int>(std::ceil(radians / step - 0.05F)));
}

void AddArc(Profile& profile, Vec2 centre, Vec2 radii, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        const Vec2 direction(std::cos(angle), std::sin(angle));
        // Dividing by the radii tilts the normal as an ellipse needs; the lower limit allows a
        // radius of 0. `steps` must be at least 1.
        profile.push_back({centre + direction * radii, glm::normalize(direction / glm::max(radii, kNothing))});
    }
}

Profile RoundCorners(std::span<const Vec2> corners, bool closed, float radius, float tolerance) {
    std::vector<Vec2> distinct(corners.begin(), corners.end());
    // Repeated corners must go, as an edge without length has no normal.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    if (closed && distinct.front() == distinct.back()) distinct.pop_back();

    Profile profile;
    const std::size_t count = distinct.size();
    for (std::size_t i = 0; i < count && count > 1; ++i) {
        const Vec2 before = distinct[(i + count - 1) % count];
        const Vec2 corner = distinct[i];
        const Vec2 after = distinct[(i + 1) % count];
        if (!closed && i == 0)
            profile.push_back({corner, OutwardNormal(corner, after)});
        else if (!closed && i + 1 == count)
            profile.push_back({corner, OutwardNormal(before, corner)});
        else
            AddCorner(profile, before, corner, after, radius, tolerance);
    }
    // The first point is repeated so that joining neighbours along the profile also covers the
    // closing edge.
    if (closed && !profile.empty()) profile.push_back(profile.front());
    return profile;
}

}
