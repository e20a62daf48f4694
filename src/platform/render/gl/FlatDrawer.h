#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/FrameCost.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Gl.h"
#include "platform/render/gl/Program.h"
#include "platform/render/shapes/Patterns.h"

namespace platform {
class DrawList;
struct Card;
struct View;
}

namespace platform::gl {

/// Draws what is flat, textured and unlit: the world's cards and the screen's draw list.
class FlatDrawer {
public:
    explicit FlatDrawer(FrameCost& cost);

    /// In the given order. Neighbours with one texture share a draw call. All are cut-outs, or none.
    void Draw(std::span<const Card* const> cards, const View& view);
    /// `scale` is the target's pixels for each of the list's.
    void Draw(const DrawList& list, Vec2 scale);

    /// Frees the textures that have not been drawn for a while.
    void EndFrame();

private:
    struct Vertex {
        Vec4 position;
        Vec2 uv;
        Vec4 color;
    };
    struct Uploaded {
        TextureName name;
        int idleFrames = 0;
    };

    void AddCard(const Card& card, const View& view);
    void Upload();
    void DrawRun(const Texture& texture, std::size_t first, std::size_t count);

    FrameCost& _cost;
    Program _blended;
    Program _cutOut;
    VertexArray _layout;
    Buffer _buffer;
    std::vector<Vertex> _vertices;
    Texture _white{Bitmap(1, 1, {255, 255, 255, 255})};
    Texture _glow{PaintGlow()};
    std::unordered_map<std::uint64_t, Uploaded> _textures;  // by revision
};

}
