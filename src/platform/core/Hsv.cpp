/*
 * Converts between RGB and HSV by sectors of the hue circle; alpha is dropped on the way in and
 * comes back as 1.
 */
#include "platform/core/Hsv.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kSectors = 6;  // red, yellow, green, cyan, blue, magenta

}

Hsv ToHsv(const Color& color) {
    const float most = std::max({color.r, color.g, color.b});
    const float spread = most - std::min({color.r, color.g, color.b});
    // A grey, black included, would divide by zero below.
    if (spread == 0) return {.value = most};

    float sector = 4 + (color.r - color.g) / spread;
    if (most == color.g) sector = 2 + (color.b - color.r) / spread;
    if (most == color.r) sector = (color.g - color.b) / spread;
    // `fract` wraps a negative sector: -0.5 becomes hue 0.917.
    return {glm::fract(sector / kSectors), spread / most, most};
}

Color ToColor(const Hsv& hsv) {
    const auto channel = [&hsv](float ownSector) {
        // The shorter way round the circle. For yellow, sector 1, red and green are 1 away and
        // stay full, while blue is 3 away and loses all that the saturation takes.
        const float sectorsAway = std::abs(std::remainder(hsv.hue * kSectors - ownSector, kSectors));
        return hsv.value * (1 - hsv.saturation * std::clamp(sectorsAway - 1, 0.0F, 1.0F));
    };
    return {channel(0), channel(2), channel(4), 1};
}

}
