#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace platform {

class Texture;

/// Flat triangles, drawn over the cameras in the order in which they were added.
class DrawList {
public:
    struct Vertex {
        Vec2 position{};  // pixels from the bottom left of the screen
        Vec2 uv{};        // (0, 0) is the top left of the texture
        Color color;
    };

    /// A run of triangles that one draw call can take.
    struct Batch {
        const Texture* texture = nullptr;
        std::optional<Rect> clip;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// Cuts what is added from now on to a rectangle of the screen.
    void SetClip(const std::optional<Rect>& clip) { _clip = clip; }
    /// Three vertices a triangle, in either winding. No texture means plain colour; a texture must outlive the drawing.
    void AddTriangles(std::span<const Vertex> vertices, const Texture* texture = nullptr);
    /// The corners go round the quad.
    void AddQuad(const std::array<Vertex, 4>& corners, const Texture* texture = nullptr);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::optional<Rect> _clip;
};

}
