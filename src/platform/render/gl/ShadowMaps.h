#pragma once

#include "platform/render/gl/Gl.h"
#include "platform/render/gl/Program.h"

namespace platform {
struct Scenery;
struct View;
}

namespace platform::gl {

class FrameUniforms;
class SolidDrawer;

/// The sun's shadows: a fine map of what is near the viewer, and a coarse one of what lies beyond.
class ShadowMaps {
public:
    explicit ShadowMaps(int texelsPerSide);

    /// Draws both maps, the fine one `nearRadius` about a point ahead of the eye, and tells the uniforms where they
    /// lie.
    void Draw(const Scenery& scenery, const View& view, float nearRadius, SolidDrawer& solids,
              FrameUniforms& uniforms) const;

private:
    int _texelsPerSide;
    Program _program;
    TextureName _depth;
    Framebuffer _framebuffer;
};

}
