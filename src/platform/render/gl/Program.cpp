/*
 * Builds a linked program from two shader bodies, and throws with the driver's report if one does
 * not compile or the pair does not link. Once linked, its samplers are pointed at fixed texture
 * units, so drawing code only has to bind textures to those units.
 */
#include "platform/render/gl/Program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

#include "platform/render/gl/Shaders.h"

namespace platform::gl {
namespace {

using Report = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // The version must be the first line. The defines precede the common part, so they reach both
    // it and the body.
    const std::string source = fmt::format("#version 300 es\n{}\n{}{}", defines, shaders::kCommon, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Report report{};
    glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("a shader does not compile: {}", report.data()));
}

}

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, defines, vertex);
    Attach(_name, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        Report report{};
        glGetProgramInfoLog(_name, report.size(), nullptr, report.data());
        throw std::runtime_error(fmt::format("shaders do not link: {}", report.data()));
    }

    Use();
    // Needs the program in use. A sampler that the shaders lack has location -1, which GL ignores.
    glUniform1i(glGetUniformLocation(_name, "picture"), static_cast<GLint>(Unit::Picture));
    glUniform1i(glGetUniformLocation(_name, "shadows"), static_cast<GLint>(Unit::Shadows));
    glUniform1i(glGetUniformLocation(_name, "patterns"), static_cast<GLint>(Unit::Patterns));
}

}
