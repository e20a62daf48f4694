#pragma once

#include <string_view>

#include "platform/render/gl/Gl.h"

namespace platform::gl {

/// A pair of shaders. Both see the `Frame` block and whatever `defines` holds.
class Program {
public:
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = "");
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }

private:
    GLuint _name;
};

}
