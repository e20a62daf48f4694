#pragma once

#include "platform/core/Math.h"

/// Repeatable noise that tiles over the unit square. Values lie in 0..1.
namespace platform::noise {

float OfCell(int x, int y, int seed);

/// Soft blobs, `cells` of them along each side.
float Smooth(Vec2 point, glm::ivec2 cells, int seed);

/// Soft blobs with finer and finer ones on top.
float Layered(Vec2 point, int cells, int layers, int seed);

/// Where a point lies among scattered seeds. Distances are in cells.
struct Scatter {
    float nearest;
    float secondNearest;
    float value;  // the same all over the nearest seed's patch
    Vec2 offset;  // from the nearest seed
};
Scatter Scattered(Vec2 point, int cells, int seed);

}
