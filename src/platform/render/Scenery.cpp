/*
 * Works out a bounding sphere for each solid and the axes that turn a card towards its viewer.
 */
#include "platform/render/Scenery.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"
#include "platform/render/View.h"

namespace platform {
namespace {

// The first three columns are the transformed axes, so their lengths are the scales.
float LargestScale(const Mat4& matrix) {
    return std::sqrt(
        std::max({glm::dot(matrix[0], matrix[0]), glm::dot(matrix[1], matrix[1]), glm::dot(matrix[2], matrix[2])}));
}

}

// Half the box's diagonal times the largest scale holds the mesh even when it is scaled unevenly.
Solid::Solid(const Mesh& mesh, const Mat4& toWorld, Layer layer, Color tint)
    : mesh(&mesh),
      toWorld(toWorld),
      layer(layer),
      tint(tint),
      scale(LargestScale(toWorld)),
      centre(toWorld * Vec4(mesh.LocalBounds().Center(), 1)),
      radius(scale * glm::length(mesh.LocalBounds().Size()) / 2) {}

// Widths of 1 and 3 give a half width of 1 and a flare of 0.5. Their sum must not be zero.
Card Card::Beam(Vec3 from, Vec3 to, Vec2 widths, Color color, Layer layer) {
    return {
        .centre = (from + to) / 2.0F,
        .right = kRight * (widths.x + widths.y) / 4.0F,
        .up = (to - from) / 2.0F,
        .billboard = Billboard::Upright,
        .flare = (widths.y - widths.x) / (widths.x + widths.y),
        .color = color,
        .layer = layer,
        .beam = true,
    };
}

std::pair<Vec3, Vec3> Card::Facing(const View& view) const {
    switch (billboard) {
        case Billboard::Full: {
            const Quat facing = view.rotation * glm::angleAxis(roll, kForward);
            return {facing * kRight * glm::length(right), facing * kUp * glm::length(up)};
        }
        // Perpendicular to `up` and the line of sight, so the card turns only about its length.
        case Billboard::Upright: return {Normalized(glm::cross(up, centre - view.eye)) * glm::length(right), up};
        case Billboard::None: break;
    }
    return {right, up};
}

}
