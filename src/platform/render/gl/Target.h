#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/gl/Gl.h"

namespace platform::gl {

/// A picture to draw into, with depth and stencil.
class Target {
public:
    /// A multisampled target cannot be read; it is copied into a plain one.
    Target(glm::ivec2 size, int samples);

    glm::ivec2 Size() const { return _size; }
    GLuint Name() const { return _framebuffer; }
    GLuint ColorTexture() const { return _color; }
    GLuint DepthTexture() const { return _depth; }

    void Bind() const;
    /// To a target of the same size, which is left bound.
    void CopyTo(const Target& other, GLbitfield buffers) const;
    Bitmap Read() const;

private:
    glm::ivec2 _size;
    Framebuffer _framebuffer;
    TextureName _color;
    TextureName _depth;
    Renderbuffer _multisampledColor;
    Renderbuffer _multisampledDepth;
};

}
