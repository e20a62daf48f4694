#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "support/TestWorld.h"

namespace platform {
class Mesh;
class Sprite;
}

namespace support {

/// How far what is drawn of a thing reaches below the ground; less than 0 is clear of it. Each drawn point is measured
/// against the ground under that very point, so that a thing over a slope or a step is measured where it is deepest;
/// a tree or a wall that it reaches into is beside the ground, not over it.
/// The points are the corners of the meshes themselves, since a box round a turned mesh reaches lower than the mesh
/// does, and the lowest pixel that shows in each column of a picture, where the main camera sees it drawn.
class DrawnDepth {
public:
    explicit DrawnDepth(World& world);

    /// Of all that it draws now, sparks and smoke left out; infinite if that is off the map.
    float Of(const SceneObject& thing);

private:
    /// How far a point lies under the ground: under the top of what it is in, or above the first ground below it.
    /// Nothing, off the map.
    std::optional<float> DepthAt(Vec3 point);
    /// The corners of the triangles that are drawn of it, finely made.
    const std::vector<Vec3>& CornersOf(const Mesh& mesh);
    /// Per column of a picture, from its left edge, how high its lowest pixel that shows begins: from -1 at its
    /// bottom edge to 1 at its top, or above 1 where the column shows nothing.
    const std::vector<float>& BottomsOf(const Sprite& sprite);

    World& _world;
    LayerMask _ground;
    std::map<const Mesh*, std::vector<Vec3>> _corners;
    std::map<const Sprite*, std::vector<float>> _bottoms;
};

}
