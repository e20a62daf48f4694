#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct Primitive;

/// The primitives of a mesh as one list of triangles, at one level of detail.
struct Geometry {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec4 color;
        float finish;  // 0 is matte and 1 glossy; from there on to 2 is metal, and down to -1 is glow
        Vec4 pattern;  // coordinates, layer, and how far the coordinates shift when the object moves
        Vec3 swell;    // where an outline grows. Unlike the normal, it is the same on both sides of a sharp edge
    };

    /// Strays from the true shapes by about `tolerance`, and leaves out what is hardly larger than that.
    static Geometry Of(std::span<const Primitive> primitives, float tolerance);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // the opaque triangles, then the see-through ones
    std::size_t opaqueIndexCount = 0;
};

}
