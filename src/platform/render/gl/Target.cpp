/*
 * Pairs one framebuffer with colour and depth-stencil storage: textures for a plain target,
 * renderbuffers for a multisampled one. Drawing with several samples therefore ends with CopyTo
 * into a plain target, which resolves them and whose textures or pixels can then be used.
 */
#include "platform/render/gl/Target.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace platform::gl {
namespace {

// Half-covered white is stored as 128 with alpha 128 and comes back as 255. The cap catches
// channels that exceed their alpha, and alpha 0 is left alone since nothing can be divided by it.
Pixel Unpremultiplied(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto restore = [&](int channel) { return static_cast<std::uint8_t>(std::min(255, channel * 255 / pixel.a)); };
    return {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
}

}

Target::Target(glm::ivec2 size, int samples) : _size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    const auto attach = [&](GLenum point, GLenum format, GLint filter, GLuint texture, GLuint multisampled) {
        if (samples > 1) {
            glBindRenderbuffer(GL_RENDERBUFFER, multisampled);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, multisampled);
        } else {
            gl::Bind(Unit::Picture, texture);
            glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
            SetSampling(GL_TEXTURE_2D, filter, GL_CLAMP_TO_EDGE);
            glFramebufferTexture2D(GL_FRAMEBUFFER, point, GL_TEXTURE_2D, texture, 0);
        }
    };
    attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, GL_LINEAR, _color, _multisampledColor);
    attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, GL_NEAREST, _depth, _multisampledDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("cannot draw a picture of {} x {} pixels", size.x, size.y));
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void Target::CopyTo(const Target& other, GLbitfield buffers) const {
    // Bind sets the framebuffer for reading as well as drawing, so the source has to be bound
    // after it.
    other.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, buffers, GL_NEAREST);
}

Bitmap Target::Read() const {
    Bitmap bottomUp(_size.x, _size.y);
    Bind();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels.data());
    Bitmap bitmap(_size.x, _size.y);
    // OpenGL's first row is the bottom one: at height 4, row 0 is taken from row 3.
    for (int y = 0; y < _size.y; ++y)
        for (int x = 0; x < _size.x; ++x) bitmap.At(x, y) = Unpremultiplied(bottomUp.At(x, _size.y - 1 - y));
    return bitmap;
}

}
