#pragma once

#include "platform/core/Math.h"

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Whole pixels of the window's drawing surface, from its bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The largest rectangle of the screen's shape that fits in the middle of a surface. Never empty.
PixelRect FitScreen(PixelSize screen, PixelSize surface);

/// The screen position that a surface position shows, both from the bottom left.
Vec2 SurfaceToScreen(Vec2 position, PixelSize screen, PixelSize surface);

}
