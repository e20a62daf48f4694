/*
 * Gives each polygon of the mesh's first tile the index of the polygon from which a flood fill
 * along the links first reached it, so that joined polygons carry equal labels.
 */
#include "platform/navigation/detour/Islands.h"

namespace platform::detour {

Islands::Islands(const dtNavMesh& mesh) : _mesh(mesh) {
    constexpr int kUnvisited = -1;
    const dtMeshTile& tile = *mesh.getTile(0);
    _islands.assign(tile.header->polyCount, kUnvisited);
    for (int first = 0; first < tile.header->polyCount; ++first) {
        std::vector<unsigned> frontier{static_cast<unsigned>(first)};
        while (!frontier.empty()) {
            const unsigned polygon = frontier.back();
            frontier.pop_back();
            // Several neighbours may push a polygon before it is popped; this also skips starts
            // that an earlier fill has labelled.
            if (_islands[polygon] != kUnvisited) continue;
            _islands[polygon] = first;
            for (unsigned link = tile.polys[polygon].firstLink; link != DT_NULL_LINK; link = tile.links[link].next) {
                frontier.push_back(mesh.decodePolyIdPoly(tile.links[link].ref));
            }
        }
    }
}

}
