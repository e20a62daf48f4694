#pragma once

#include <optional>

#include "platform/render/gl/Program.h"
#include "platform/render/gl/Target.h"

namespace platform::gl {

/// Darkens creases and the ground close to things, judging by the depths drawn so far.
class Occlusion {
public:
    Occlusion();

    /// Leaves the target bound.
    void Darken(const Target& target);

private:
    Program _measure;
    Program _blur;
    VertexArray _noVertices;
    std::optional<Target> _depths;
    std::optional<Target> _hidden;
};

}
