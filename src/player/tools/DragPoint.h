#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Prelude.h"
#include "platform/physics/RayHit.h"
#include "platform/render/Scenery.h"

namespace platform {
class Mesh;
}

namespace player {

/// The place, seen from its parent, where things are carried. It draws nearer rather than pass through the ground or
/// a wall, and rises until all that it holds clears the ground under each part of it, over a slope or a step as on
/// the flat, so that nothing is let go inside the level. It stays level, so that what is built stands upright.
class DragPoint final : public Component {
public:
    static void Describe(Schema<DragPoint>& schema);

private:
    void OnCreate() override { _restingPlace = Object().LocalPosition(); }
    // Late, once the look, tweens and animation of the frame have turned, grown or moved what it holds.
    void OnLateFrame() override;

    /// What it holds, as it shows and as it lands, whatever its kind, size or turn: the meshes that it draws, the
    /// room that its pictures may turn in, and the lowest of each collider's shape on any slope.
    void GatherLoad();
    /// Points round a mesh, in its own space: the corners of the boxes that its parts fill, and points over their
    /// surfaces, so that ground rising into a hollow between them, or an edge that runs under one, is found too.
    /// Found when it is first held.
    const std::vector<Vec3>& PointsOf(const Mesh& mesh);
    /// How far it must rise for all of its load to clear the ground under it by `clearance`.
    float Rise();
    /// The ground that a ray finds straight down from a height, to a height, apart from what it holds.
    std::optional<RayHit> GroundUnder(Vec3 point, float from, float below);

    /// Squares are laid under the load at most this many to a side, and no smaller than this.
    static constexpr int kSquaresAlong = 6;
    static constexpr float kSmallestSquare = 0.4F;  // units
    struct Corner {
        bool isLooked = false;
        std::optional<RayHit> ground;
    };

    LayerMask obstacles;
    float clearance = 0;  // kept from the obstacle's surface

    Vec3 _restingPlace{0};
    // Kept from frame to frame, to spare the heap.
    std::vector<Vec3> _load;
    Scenery _drawn;
    std::vector<Corner> _corners;
    std::map<std::pair<int, int>, std::optional<RayHit>> _spots;
    std::map<const Mesh*, std::vector<Vec3>> _meshPoints;
};

}
