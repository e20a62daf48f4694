/*
 * Measures from a copy of the depths how hidden each spot is, then multiplies the blurred result
 * into the target's colours. The two helper targets are kept between calls and remade when the
 * target's size changes.
 */
#include "platform/render/gl/Occlusion.h"

#include "platform/render/gl/Shaders.h"

namespace platform::gl {
namespace {

/// A picture taller than this is measured at half its size.
constexpr int kFullSizeRows = 900;

}

Occlusion::Occlusion()
    : _measure(shaders::kCoverVertex, shaders::kOcclusionFragment),
      _blur(shaders::kCoverVertex, shaders::kOcclusionBlurFragment) {}

void Occlusion::Darken(const Target& target) {
    const glm::ivec2 size = target.Size();
    if (!_depths || _depths->Size() != size) {
        _depths.emplace(size, 1);
        // Halves are rounded up: 1081 rows become 541.
        _hidden.emplace(size.y > kFullSizeRows ? (size + 1) / 2 : size, 1);
    }
    target.CopyTo(*_depths, GL_DEPTH_BUFFER_BIT);

    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(_noVertices);
    _hidden->Bind();
    Bind(Unit::Picture, _depths->DepthTexture());
    _measure.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);

    target.Bind();
    Bind(Unit::Picture, _hidden->ColorTexture());
    _blur.Use();
    glEnable(GL_BLEND);
    // Keeps the old colour times the blur's output, so 0.5 halves it.
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}
