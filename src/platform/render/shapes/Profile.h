#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

/// A flat curve, running anticlockwise, that is spun or pushed into a solid. A sharp corner is two points in one place.
using Profile = std::vector<ProfilePoint>;

/// How many straight pieces keep an arc within `tolerance` of the true curve.
int ArcSteps(float radius, float radians, float tolerance);

/// Adds part of an ellipse, with angles in radians from the x axis.
void AddArc(Profile& profile, Vec2 centre, Vec2 radii, float from, float to, int steps);

/// The polygon with its corners rounded, each by as much of `radius` as its edges leave room for.
/// An open one keeps its first and last corner as they are.
Profile RoundCorners(std::span<const Vec2> corners, bool closed, float radius, float tolerance);

}
