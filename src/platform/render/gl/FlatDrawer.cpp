/*
 * Draws flat pictures, both cards in the world and the draw list over the screen, as triangles
 * with premultiplied colours. Each draw gathers its vertices in one shared list, uploads them all
 * at once, then issues a call for each run that shares a texture. Textures are uploaded on first
 * use, kept by revision and dropped after a spell without use, which EndFrame counts, so it has to
 * be called once a frame.
 */
#include "platform/render/gl/FlatDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/DrawList.h"
#include "platform/render/Outline.h"
#include "platform/render/Scenery.h"
#include "platform/render/View.h"
#include "platform/render/gl/Shaders.h"

namespace platform::gl {
namespace {

constexpr int kIdleFramesKept = 120;
constexpr int kOutlineCopies = 8;
/// The share of its distance by which each step of order brings a card nearer.
constexpr float kOrderStep = 0.002F;

constexpr std::array<Vec2, 6> kCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}};

Vec4 Premultiplied(Color color) { return Vec4(color.r, color.g, color.b, 1) * color.a; }

/// Filtering is only right on premultiplied pixels: clear ones would otherwise darken every edge.
void UploadPremultiplied(Bitmap bitmap) {
    // A red of 200 at alpha 128 becomes 200 * 128 / 255 = 100.
    for (Pixel& pixel : bitmap.pixels) {
        const auto faded = [&](unsigned channel) { return static_cast<std::uint8_t>(channel * pixel.a / 255); };
        if (pixel.a < 255) pixel = {faded(pixel.r), faded(pixel.g), faded(pixel.b), pixel.a};
    }
    // Enough levels to halve the longer side down to one pixel: 256 gives 8 + 1 = 9.
    const int levels = std::ilogb(std::max(bitmap.width, bitmap.height)) + 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, bitmap.width, bitmap.height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
}

}

FlatDrawer::FlatDrawer(FrameCost& cost)
    : _cost(cost),
      _blended(shaders::kFlatVertex, shaders::kFlatFragment),
      _cutOut(shaders::kFlatVertex, shaders::kFlatFragment, "#define CUT_OUT") {
    // The vertex array records the attributes and the buffer bound as they are set, so both must
    // be bound first.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    SetAttribute<Vertex>(0, 4, offsetof(Vertex, position));
    SetAttribute<Vertex>(1, 2, offsetof(Vertex, uv));
    SetAttribute<Vertex>(2, 4, offsetof(Vertex, color));
}

// The cards of one call must agree on `cutOut`, since the first picks the shader for all. They are
// drawn in the order given, and only neighbours share a call: textures A, A, B, A take three.
void FlatDrawer::Draw(std::span<const Card* const> cards, const View& view) {
    if (cards.empty()) return;
    std::vector<std::size_t> starts;
    for (const Card* card : cards) {
        starts.push_back(_vertices.size());
        AddCard(*card, view);
    }
    // One more start marks the end of the last card. Starts are needed because cards differ in
    // length: 6 vertices, or 54 with an outline.
    starts.push_back(_vertices.size());
    Upload();

    (cards.front()->cutOut ? _cutOut : _blended).Use();
    for (std::size_t first = 0, end = 0; first < cards.size(); first = end) {
        const Texture* texture = cards[first]->texture;
        while (end < cards.size() && cards[end]->texture == texture) ++end;
        DrawRun(texture ? *texture : _glow, starts[first], starts[end] - starts[first]);
    }
}

void FlatDrawer::AddCard(const Card& card, const View& view) {
    const auto [right, up] = card.Facing(view);
    const auto add = [&, right = right, up = up](Vec3 shift, float order, Vec4 color, float silhouette) {
        for (const Vec2 corner : kCorners) {
            // Flare widens the top and narrows the bottom: at 0.5 they are 1.5 and 0.5 times as
            // wide.
            const Vec3 point = card.centre + shift + right * corner.x * (1 + card.flare * corner.y) + up * corner.y;
            const Vec2 uv(0.5F + corner.x / 2, card.beam ? 0.5F : 0.5F - corner.y / 2);
            // Each point slides along its own line to the eye, so the card looks the same but its
            // depth changes. Order 5 brings it nearer by 5 * 0.002, or 1% of the distance.
            _vertices.push_back({Vec4(glm::mix(point, view.eye, order * kOrderStep), silhouette), uv, color});
        }
    };

    const auto order = static_cast<float>(card.order);
    if (card.outline && card.cutOut) {
        // Twice the half extent times the distance is the picture's height at the card, so the
        // outline keeps its width on screen. With a field of view of 90 degrees and a card 10
        // away, that height is 20, and a share of 0.01 gives 0.2.
        const float width =
            card.outline->ShareOfPicture() * 2 * view.HalfExtent().y * glm::distance(card.centre, view.eye);
        // The outline is eight silhouettes shifted round a circle, one step of order behind the
        // card so that it covers their middle.
        for (int copy = 0; copy < kOutlineCopies; ++copy) {
            const float angle = 2 * kPi * static_cast<float>(copy) / kOutlineCopies;
            const Vec3 outwards = Normalized(right) * std::cos(angle) + Normalized(up) * std::sin(angle);
            add(outwards * width, order - 1, Premultiplied(card.outline->color), 1);
        }
    }
    // With premultiplied blending, an alpha of 0 adds the card's light without dimming what is
    // behind it.
    add(Vec3(0), order, Premultiplied(card.color) * Vec4(1, 1, 1, card.additive ? 0 : 1), 0);
}

void FlatDrawer::Draw(const DrawList& list, Vec2 scale) {
    // Batches count from the start of this list, so `_vertices` must be empty here. Upload leaves
    // it so after each draw.
    for (const DrawList::Vertex& vertex : list.Vertices())
        _vertices.push_back({Vec4(vertex.position, 0, 0), vertex.uv, Premultiplied(vertex.color)});
    Upload();

    _blended.Use();
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.clip) {
            const glm::ivec2 low(glm::round(batch.clip->min * scale));
            // Rounding both edges before subtracting lets clips that share an edge meet without a
            // gap. The size is held at 0 or more because glScissor rejects negative ones.
            const glm::ivec2 size = glm::max(glm::ivec2(glm::round(batch.clip->max * scale)) - low, 0);
            glEnable(GL_SCISSOR_TEST);
            glScissor(low.x, low.y, size.x, size.y);
        }
        DrawRun(batch.texture ? *batch.texture : _white, batch.first, batch.count);
        glDisable(GL_SCISSOR_TEST);
    }
}

void FlatDrawer::Upload() {
    glBindVertexArray(_layout);
    Fill(GL_ARRAY_BUFFER, _buffer, _vertices, GL_STREAM_DRAW);
    _vertices.clear();
}

void FlatDrawer::DrawRun(const Texture& texture, std::size_t first, std::size_t count) {
    // An edited texture has a new revision, so it gets a new entry and a fresh upload, while the
    // old entry ages until it is dropped.
    const auto [place, isNew] = _textures.try_emplace(texture.Revision());
    place->second.idleFrames = 0;
    Bind(Unit::Picture, place->second.name);
    // The upload goes to whichever texture is bound, so it must follow the bind.
    if (isNew) UploadPremultiplied(texture.Pixels());

    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    ++_cost.drawCalls;
    _cost.triangles += count / 3;
}

void FlatDrawer::EndFrame() {
    // Drawing resets the count, so a texture last drawn in frame 1 stands at 1 when that frame
    // ends, and goes at the end of frame 121.
    for (auto& [revision, uploaded] : _textures) ++uploaded.idleFrames;
    std::erase_if(_textures, [](const auto& entry) { return entry.second.idleFrames > kIdleFramesKept; });
}

}
