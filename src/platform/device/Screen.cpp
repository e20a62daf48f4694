/*
 * Scales the screen evenly to fit a surface, centres it, and maps surface positions back through
 * the same rectangle.
 */
#include "platform/device/Screen.h"

#include <algorithm>
#include <cmath>

namespace platform {

PixelRect FitScreen(PixelSize screen, PixelSize surface) {
    // The tighter side decides: a 1600x900 screen on 800x600 gets scale 0.5, so 800x450 at (0,
    // 75). Both screen sides must be nonzero.
    const double scale = std::min(static_cast<double>(surface.width) / screen.width,
                                  static_cast<double>(surface.height) / screen.height);
    const int width = std::max(1, static_cast<int>(std::lround(screen.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(screen.height * scale)));
    return {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

Vec2 SurfaceToScreen(Vec2 position, PixelSize screen, PixelSize surface) {
    const PixelRect shown = FitScreen(screen, surface);
    return (position - Vec2(shown.x, shown.y)) * Vec2(screen.width, screen.height) / Vec2(shown.width, shown.height);
}

}
