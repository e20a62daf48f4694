#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/render/Scenery.h"
#include "platform/render/View.h"
#include "platform/render/gl/Painter.h"

namespace platform::gl {

/// One frame's scenery, and every view of it that the frame may need.
struct Shot {
    Scenery scenery;
    Vec2 screenSize{1};
    std::optional<View> view;
    std::vector<View> overlays;
    std::vector<std::pair<const RenderTexture*, View>> textureViews;
};

/// Puts whole pictures together, and owns the targets that they are drawn in.
///
/// A fine picture has smooth edges and darkened creases. The window gets one only from a real graphics card.
class Compositor {
public:
    FrameCost Show(const Shot& shot, const DrawList& overlay, PixelRect viewport);
    FrameCost Capture(const Shot& shot, const DrawList& overlay, Bitmap& picture);
    Bitmap Photograph(const Scenery& scenery, const View& view, glm::ivec2 size, const Painter::Options& options);

private:
    const Target& Compose(const Shot& shot, const DrawList& overlay, glm::ivec2 size, bool fine);
    void PaintScreens(const Shot& shot);

    Painter _painter;
    std::optional<Target> _frame;
    std::optional<Target> _multisampled;
    std::map<const RenderTexture*, Target> _screens;
};

}
