#pragma once

#include "platform/core/Color.h"

namespace platform {

struct Hsv {
    float hue = 0;  // in turns from red; it wraps
    float saturation = 0;
    float value = 0;
};

Hsv ToHsv(const Color& color);
/// Fully opaque.
Color ToColor(const Hsv& hsv);

}
