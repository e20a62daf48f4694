#pragma once

#include <DetourNavMesh.h>

#include <vector>

namespace platform::detour {

/// Which polygons of a mesh can be walked to from which: the ground is one island, and each roof another.
class Islands {
public:
    explicit Islands(const dtNavMesh& mesh);

    bool AreJoined(dtPolyRef a, dtPolyRef b) const { return IslandOf(a) == IslandOf(b); }

private:
    int IslandOf(dtPolyRef polygon) const { return _islands[_mesh.decodePolyIdPoly(polygon)]; }

    const dtNavMesh& _mesh;
    std::vector<int> _islands;  // by polygon index
};

}
