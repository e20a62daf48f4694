/*
 * Collects triangles in drawing order and groups neighbours that share a texture and a clip into
 * batches.
 */
#include "platform/render/DrawList.h"

namespace platform {

void DrawList::AddTriangles(std::span<const Vertex> vertices, const Texture* texture) {
    // Only the last batch may grow; joining an earlier one would change what covers what.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != _clip)
        _batches.push_back({.texture = texture, .clip = _clip, .first = _vertices.size()});
    _batches.back().count += vertices.size();
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners, const Texture* texture) {
    AddTriangles(std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]}, texture);
}

}
