/*
 * Wraps GL names in owners that can be moved but not copied, and gathers small helpers for
 * textures, buffers and vertex attributes. The helpers act on the current context's state, so
 * order matters: SetSampling changes the texture that is bound on the active unit, and
 * SetAttribute reads from the bound buffer.
 */
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace platform::gl {

/// Owns one object of the current context.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &_name); }
    // The source keeps 0, a name that the delete calls ignore, so the object is deleted once.
    Object(Object&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    Object& operator=(Object&& other) noexcept {
        // The old object goes to `other`, whose destructor deletes it.
        std::swap(_name, other._name);
        return *this;
    }
    ~Object() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Object<glGenTextures, glDeleteTextures>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;

/// What each texture unit holds. The shaders name their samplers after these.
enum class Unit { Picture, Shadows, Patterns };

inline void Bind(Unit unit, GLuint texture, GLenum kind = GL_TEXTURE_2D) {
    // The unit stays active, so texture calls that follow edit this texture.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(kind, texture);
}

inline void SetSampling(GLenum kind, GLint shrinking, GLint wrap) {
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, shrinking);
    // Magnifying knows no mipmaps: GL_LINEAR_MIPMAP_LINEAR for shrinking becomes GL_LINEAR here.
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, shrinking == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(kind, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(kind, GL_TEXTURE_WRAP_T, wrap);
}

template <class T>
void Fill(GLenum kind, const Buffer& buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

inline const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL takes offsets as pointers
}

/// Reads `floats` numbers from each `T` in the bound buffer.
template <class T>
void SetAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // The bound vertex array remembers the buffer that is bound at this moment.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(T), Offset(offset));
}

}
