#pragma once

#include <map>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/FrameCost.h"
#include "platform/render/gl/Gl.h"

namespace platform {
class Mesh;
struct Solid;
}

namespace platform::gl {

/// Keeps meshes on the graphics card, each at the levels of detail asked for so far, and draws them instanced.
class SolidDrawer {
public:
    enum class Triangles { Opaque, SeeThrough, All };

    struct Item {
        /// `tolerance` is how far, in the world, the drawn shape may stray from the true one.
        Item(const Solid& solid, float tolerance, Vec4 tint, Triangles triangles);

        const Solid* solid;
        Vec4 tint;
        Triangles triangles;
        int detail;
        bool mirrored;
    };

    explicit SolidDrawer(FrameCost& cost) : _cost(cost) {}

    /// Brings like items together, for when their order does not matter.
    static void Group(std::span<Item> items);

    /// With the program in use. Neighbours that are alike share a draw call.
    void Draw(std::span<const Item> items);

private:
    struct Buffers {
        VertexArray layout;
        Buffer vertices;
        Buffer indices;
        std::size_t opaqueIndexCount = 0;
        std::size_t indexCount = 0;
    };

    const Buffers& BuffersOf(const Mesh& mesh, int detail);
    void DrawRun(const Item& item, std::size_t first, std::size_t count);

    FrameCost& _cost;
    std::map<std::pair<std::size_t, int>, Buffers> _buffers;  // by mesh and level of detail
    Buffer _instances;
};

}
