/*
 * Paints one view as a fixed series of passes that build on each other. Lit solids lay down
 * colour, depth and stencil marks; the darkening, sky, outlines and see-through things then rely
 * on that depth or stencil, so the order matters. The uniform block is filled and uploaded before
 * these passes run. A draw list is painted by a separate call, which replaces the block's matrix.
 * Costs add up in one record until EndFrame hands it out.
 */
#include "platform/render/gl/Painter.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "platform/render/Mesh.h"
#include "platform/render/Scenery.h"
#include "platform/render/View.h"
#include "platform/render/gl/Shaders.h"
#include "platform/render/gl/Sight.h"
#include "platform/render/shapes/Patterns.h"

namespace platform::gl {
namespace {

constexpr int kSoftwareShadowTexels = 1280;
constexpr int kHardwareShadowTexels = 2048;
constexpr Sight::Detail kFineDetail{.toleranceInPixels = 0.6F};
constexpr Sight::Detail kRoughDetail{.toleranceInPixels = 1.8F, .mostCrowding = 4};
constexpr GLint kOutlinedStencil = 1;

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != std::string_view::npos; });
}

void BlendPremultiplied() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Turns a window in clip coordinates, -1 to 1, into pixels with a margin on each side. From 0 to
// 0.5 on a picture 800 wide gives 400 to 600, widened to 399 to 601: a width of 202.
void ScissorTo(Vec4 window, Vec2 size) {
    const glm::ivec2 low(glm::floor((Vec2(window.x, window.y) + 1.0F) / 2.0F * size) - 1.0F);
    const glm::ivec2 high(glm::ceil((Vec2(window.z, window.w) + 1.0F) / 2.0F * size) + 1.0F);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

}

// _isSoftware is declared before _shadows, so it is already set when the shadow size is chosen.
Painter::Painter()
    : _isSoftware(IsSoftwareRenderer()),
      _shadows(_isSoftware ? kSoftwareShadowTexels : kHardwareShadowTexels),
      _outline(shaders::kSolidVertex, shaders::kOutlineFragment, "#define SWOLLEN"),
      _screen(shaders::kSolidVertex, shaders::kScreenFragment),
      _sky(shaders::kCoverVertex, shaders::kSkyFragment) {
    const Bitmap& patterns = PatternTiles().get();
    Bind(Unit::Patterns, _patterns, GL_TEXTURE_2D_ARRAY);
    // The tiles are stacked in one column, each as high as it is wide: 256 by 1024 would make 4
    // layers.
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, patterns.width, patterns.width, patterns.height / patterns.width, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, patterns.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT);

    const Bitmap& clouds = CloudTile().get();
    Bind(Unit::Picture, _clouds);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, clouds.width, clouds.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 clouds.pixels.data());
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_REPEAT);
    // The sky is drawn at depth 1, the cleared value, and would fail a strict GL_LESS.
    glDepthFunc(GL_LEQUAL);
}

void Painter::Paint(const Scenery& scenery, const View& view, const Target& target, const Options& options) {
    const bool isOverlay = options.backdrop == Backdrop::Kept;
    ++_cost.views;
    _quality = options.quality;
    glEnable(GL_DEPTH_TEST);
    _uniforms.SetLight(scenery);
    // An overlay skips this, and so keeps the shadow uniforms of the view before.
    if (!isOverlay) _shadows.Draw(scenery, view, options.shadowRadius, _solids, _uniforms);
    HandOver();
    _uniforms.SetView(view, target.Size());
    _uniforms.Upload();

    target.Bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (isOverlay ? 0 : GL_COLOR_BUFFER_BIT));
    // Set after the clear, which a scissor would cut down to the window.
    if (options.window != Options().window) ScissorTo(options.window, target.Size());

    const Sight sight(scenery, view, options.window, static_cast<float>(target.Size().y),
                      _quality == Quality::Fine ? kFineDetail : kRoughDetail);
    PaintLit(sight);
    // Comes before the glowing things, screens and sky, so that they are not darkened.
    if (options.occlusion) _occlusion.Darken(target);
    PaintUnlit(sight, options);
    // Outlines that show through things write no depth, so a later sky would paint over them.
    if (options.backdrop == Backdrop::Sky) PaintSky();
    HandOver();
    PaintOutlines(sight);
    PaintSeeThrough(sight, view);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    HandOver();
}

/// A software renderer places triangles on the calling thread, and fills them on the others once they are handed over.
/// Done piece by piece, the two go on side by side.
void Painter::HandOver() const {
    if (_isSoftware) glFlush();
}

void Painter::PaintLit(const Sight& sight) {
    DrawLit(sight.opaque);

    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, kOutlinedStencil, ~0U);
    // Marks a pixel only where the depth test passes, which leaves hidden parts unmarked.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawLit(sight.outlined);
    glDisable(GL_STENCIL_TEST);
}

void Painter::PaintUnlit(const Sight& sight, const Options& options) {
    DrawLit(sight.glowing);
    _screen.Use();
    for (const SolidDrawer::Item& item : sight.screens) {
        if (!options.screens || !options.screens->contains(item.solid->screen)) continue;
        Bind(Unit::Picture, options.screens->at(item.solid->screen).ColorTexture());
        _solids.Draw({&item, 1});
    }
}

void Painter::PaintSky() {
    _sky.Use();
    Bind(Unit::Picture, _clouds);
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Painter::PaintOutlines(const Sight& sight) {
    _outline.Use();
    glEnable(GL_STENCIL_TEST);
    if (!sight.throughOutlines.empty()) {
        // Their hidden parts must be marked too, or the outline would fill them in.
        Sight::Items bodies = sight.throughOutlines;
        // An outline width of 0 leaves the body at its own size.
        for (SolidDrawer::Item& body : bodies) body.tint.a = 0;
        // PaintLit's stencil function and operation still hold here and mark whatever passes;
        // without a depth test, hidden parts pass too.
        glDisable(GL_DEPTH_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        _solids.Draw(bodies);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    // From here on only pixels outside the marked bodies are drawn, which leaves a rim.
    glStencilFunc(GL_NOTEQUAL, kOutlinedStencil, ~0U);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    _solids.Draw(sight.throughOutlines);
    glEnable(GL_DEPTH_TEST);
    _solids.Draw(sight.visibleOutlines);
    glDisable(GL_STENCIL_TEST);
}

void Painter::PaintSeeThrough(const Sight& sight, const View& view) {
    BlendPremultiplied();
    _flats.Draw(sight.cutOuts, view);
    glDepthMask(GL_FALSE);
    DrawLit(sight.seeThrough);
    _flats.Draw(sight.softCards, view);
    // Must be on again before the next view, because the mask also blocks clearing the depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws runs of items that are alike in having patterns, and keeps the given order: patterned,
// patterned, plain, patterned takes three rounds.
void Painter::DrawLit(std::span<const SolidDrawer::Item> items) {
    while (!items.empty()) {
        const bool patterned = items.front().solid->mesh->HasPatterns();
        const auto other =
            std::ranges::find(items, !patterned, [](const auto& item) { return item.solid->mesh->HasPatterns(); });
        LitProgram(patterned).Use();
        _solids.Draw({items.begin(), other});
        HandOver();
        items = {other, items.end()};
    }
}

const Program& Painter::LitProgram(bool patterned) {
    const std::string defines =
        std::string(patterned ? "#define PATTERNED\n" : "") + (_quality == Quality::Rough ? "#define ROUGH" : "");
    // A Program can be neither copied nor moved, so it is built in place, and only when its key is
    // new.
    return _lit.try_emplace({_quality, patterned}, shaders::kSolidVertex, shaders::kLitFragment, defines).first->second;
}

void Painter::Paint(const DrawList& list, Vec2 screenSize, const Target& target) {
    // Maps 0 to the screen size, with y upwards. The next view's SetView puts its own matrix back.
    _uniforms.block.worldToClip = glm::ortho(0.0F, screenSize.x, 0.0F, screenSize.y);
    _uniforms.Upload();
    target.Bind();
    BlendPremultiplied();
    _flats.Draw(list, Vec2(target.Size()) / screenSize);
    glDisable(GL_BLEND);
}

FrameCost Painter::EndFrame() {
    _flats.EndFrame();
    return std::exchange(_cost, {});
}

}
