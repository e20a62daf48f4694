#pragma once

#include "platform/render/gl/Gl.h"

namespace platform {
struct Scenery;
struct View;
}

namespace platform::gl {

/// What every shader knows about the pass that it is part of.
class FrameUniforms {
public:
    /// Mirrors `Frame` in the shaders, member for member; they are explained there.
    struct Block {
        Mat4 worldToClip{1};
        Mat4 worldToShadow{1};
        Vec4 farShadow{0};
        Vec4 shadowTexel{0};
        Vec4 eye{0};
        Vec4 viewRight{0};
        Vec4 viewUp{0};
        Vec4 viewForward{0};
        Vec4 lens{0};
        Vec4 toSun{0};
        Vec4 sunLight{0};
        Vec4 skyLight{0};
        Vec4 groundLight{0};
        Vec4 zenith{0};
        Vec4 horizon{0};
        Vec4 cloud{0};
        Vec2 haze{0};
        Vec2 pixel{0};
        Vec4 time{0};
    };

    void SetLight(const Scenery& scenery);
    void SetView(const View& view, Vec2 pictureSize);
    /// Hands the block to the draw calls that follow.
    void Upload() const;

    Block block;

private:
    Buffer _buffer;
};

}
