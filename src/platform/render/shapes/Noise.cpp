/*
 * Makes repeatable noise from a hash of cell coordinates and a seed. Smooth blends the values at a
 * cell's corners, Layered adds up ever finer Smooth noise, and Scattered finds the closest of
 * points strewn one to a cell. Cells wrap around, so these three repeat every unit.
 */
#include "platform/render/shapes/Noise.h"

#include <algorithm>
#include <cstdint>

namespace platform::noise {
namespace {

float OfWrappedCell(glm::ivec2 cell, glm::ivec2 cells, int seed) {
    // In C++ the remainder of a negative number is not positive, hence the second step: cell -1 of
    // 8 becomes 7.
    const glm::ivec2 wrapped = (cell % cells + cells) % cells;
    return OfCell(wrapped.x, wrapped.y, seed);
}

}

float OfCell(int x, int y, int seed) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9E3779B1U + static_cast<std::uint32_t>(y) * 0x85EBCA77U +
                         static_cast<std::uint32_t>(seed) * 0xC2B2AE3DU;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6DU;
    bits = (bits ^ (bits >> 12)) * 0x297A2D39U;
    // A float holds 24 bits exactly, so the result stays below 1.
    return static_cast<float>((bits ^ (bits >> 15)) >> 8) / static_cast<float>(1 << 24);
}

float Smooth(Vec2 point, glm::ivec2 cells, int seed) {
    const Vec2 scaled = point * Vec2(cells);
    const glm::ivec2 cell(glm::floor(scaled));
    const Vec2 blend = glm::smoothstep(Vec2(0), Vec2(1), glm::fract(scaled));
    const auto at = [&](int x, int y) { return OfWrappedCell(cell + glm::ivec2(x, y), cells, seed); };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), blend.x), glm::mix(at(0, 1), at(1, 1), blend.x), blend.y);
}

float Layered(Vec2 point, int cells, int layers, int seed) {
    float sum = 0;
    float weights = 0;
    for (int layer = 0; layer < layers; ++layer) {
        const float weight = 1.0F / static_cast<float>(1 << layer);
        sum += weight * Smooth(point + 0.37F * static_cast<float>(layer), glm::ivec2(cells << layer), seed + layer);
        weights += weight;
    }
    // Three layers weigh 1, 0.5 and 0.25; dividing by their sum of 1.75 keeps the result in the
    // range of a single layer. At least one layer is needed.
    return sum / weights;
}

Scatter Scattered(Vec2 point, int cells, int seed) {
    const Vec2 scaled = point * static_cast<float>(cells);
    Scatter found{.nearest = 9, .secondNearest = 9, .value = 0, .offset = {}};
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            const glm::ivec2 cell = glm::ivec2(glm::floor(scaled)) + glm::ivec2(x, y);
            const float value = OfWrappedCell(cell, glm::ivec2(cells), seed);
            const Vec2 jitter = glm::fract(value * Vec2(61, 977));
            const Vec2 offset = scaled - (Vec2(cell) + 0.15F + 0.7F * jitter);
            const float distance = glm::length(offset);
            // The old nearest is read before the assignment, and so moves to second place.
            if (distance < found.nearest)
                found = {distance, found.nearest, value, offset};
            else
                found.secondNearest = std::min(found.secondNearest, distance);
        }
    }
    return found;
}

}
