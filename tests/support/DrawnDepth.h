#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "support/TestWorld.h"

namespace platform {
class Mesh;
class Sprite;
}

namespace support {

/// How far what is drawn of a thing reaches below the ground; less than 0 is clear of it. It is found from the
/// corners of the meshes themselves, since a box round a turned mesh reaches lower than the mesh does, and from the
/// lowest row of a picture that shows.
class DrawnDepth {
public:
    explicit DrawnDepth(World& world);

    /// Of all that it draws now, sparks and smoke left out; infinite if that is off the map.
    float Of(const SceneObject& thing);

private:
    /// The corners of the triangles that are drawn of it, finely made.
    const std::vector<Vec3>& CornersOf(const Mesh& mesh);
    /// The share of a picture's height, from its bottom edge, that shows nothing.
    float ClearBelow(const Sprite& sprite);

    World& _world;
    LayerMask _ground;
    std::map<const Mesh*, std::vector<Vec3>> _corners;
    std::map<const Sprite*, float> _clearBelow;
};

}
