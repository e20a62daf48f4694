#include "player/tools/DragPoint.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Scenery.h"
#include "platform/render/Visual.h"
#include "platform/render/shapes/Geometry.h"

namespace player {
namespace {

/// How finely a mesh's surface is taken, besides the boxes of its parts, so that an edge of the ground that runs
/// under a part is found where the part crosses it.
constexpr float kCoarseTolerance = 0.02F;  // units
/// How much ground may rise for each unit across.
constexpr float kSteepestRamp = 1;
/// Directions in which a collider reaches lowest on some slope: straight down, and down and out all round.
constexpr Vec3 kDownwards[] = {{0, -1, 0}, {1, -1, 1}, {1, -1, -1}, {-1, -1, 1}, {-1, -1, -1}};
/// How far two rays' ground may stray from one plane and still be taken as one.
constexpr float kFlatEnough = 0.005F;  // units
/// A face steeper than this, the upward part of its normal, is not carried on past where a ray met it.
constexpr float kFlattestPlane = 0.5F;
/// Where the ground under a square is not one plane, the parts over it find their own, in spots of this side, and at
/// most this many spots in all; past them, the highest of the corners' planes stands for its ground.
constexpr float kSpot = 0.05F;  // units
constexpr int kMostSpots = 128;

/// A part that the simulation moves on its own, as the bones of a creature that died in the hand, hangs from the hand
/// no more: it falls away and lies on the ground below. Lifting the hand over it would lift it again, frame after
/// frame, without end.
bool IsLoose(const SceneObject& part) {
    const RigidBody* body = RigidBody::Above(&part);
    return body != nullptr && body->IsLoose();
}

/// The height of a hit's plane over a point; of a steep face, the hit's own.
float PlaneHeight(const RayHit& hit, Vec3 point) {
    if (hit.normal.y < kFlattestPlane) return hit.point.y;
    return hit.point.y -
           (hit.normal.x * (point.x - hit.point.x) + hit.normal.z * (point.z - hit.point.z)) / hit.normal.y;
}

}

void DragPoint::Describe(Schema<DragPoint>& schema) {
    schema.Field("obstacles", &DragPoint::obstacles);
    schema.Field("clearance", &DragPoint::clearance).AtLeast(0);
}

void DragPoint::OnLateFrame() {
    const SceneObject& eye = *Object().Parent();
    Object().SetLocalPosition(_restingPlace);
    Object().SetRotation(LookRotation(Flattened(eye.Forward())));

    auto& physics = GetWorld().Get<Physics>();
    const Vec3 reach = Object().Position() - eye.Position();
    if (const auto hit = physics.Raycast({eye.Position(), Normalized(reach)}, glm::length(reach), obstacles))
        Object().SetPosition(hit->point + hit->normal * clearance);

    if (const float rise = Rise(); rise > 0) Object().SetPosition(Object().Position() + kUp * rise);
}

const std::vector<Vec3>& DragPoint::PointsOf(const Mesh& mesh) {
    auto [known, isNew] = _meshPoints.try_emplace(&mesh, mesh.Corners().begin(), mesh.Corners().end());
    if (isNew) {
        for (const Geometry::Vertex& vertex : Geometry::Of(mesh.Primitives(), kCoarseTolerance).vertices)
            known->second.push_back(vertex.position);
    }
    return known->second;
}

void DragPoint::GatherLoad() {
    _load.clear();
    _drawn.solids.clear();
    _drawn.cards.clear();
    Scenery& drawn = _drawn;
    for (const Visual* visual : Object().GetComponentsInChildren<Visual>()) {
        // Sparks and smoke fly off on their own, and are no part of its body.
        if (!visual->IsRunning() || dynamic_cast<const ParticleEffect*>(visual) != nullptr || IsLoose(visual->Object()))
            continue;
        const size_t solids = drawn.solids.size();
        visual->AddTo(drawn);
        if (drawn.solids.size() == solids) {
            // A picture turns to face the eye, so it is taken at the bottom of all the room that it may turn in.
            const Bounds bounds = visual->WorldBounds();
            if (bounds.IsEmpty()) continue;
            for (const float x : {bounds.min.x, bounds.max.x}) {
                for (const float z : {bounds.min.z, bounds.max.z}) _load.emplace_back(x, bounds.min.y, z);
            }
        }
    }
    // Its body too, which is switched off while it is carried and lands when it is let go.
    for (Collider* body : Object().GetComponentsInChildren<Collider>()) {
        if (body->IsTrigger() || IsLoose(body->Object())) continue;
        for (const Vec3 direction : kDownwards) {
            if (const std::optional<Vec3> lowest = body->FurthestPoint(Normalized(direction))) _load.push_back(*lowest);
        }
    }
}

std::optional<RayHit> DragPoint::GroundUnder(Vec3 point, float from, float below) {
    auto& physics = GetWorld().Get<Physics>();
    Vec3 start{point.x, from, point.z};
    for (int tries = 0; tries < 4; ++tries) {
        const auto hit = physics.Raycast({start, -kUp}, start.y - below, obstacles);
        if (!hit || hit->normal.y <= 0) return std::nullopt;
        // What it carries may keep a collider of its own switched on; that is no ground.
        if (!hit->collider->Object().IsUnder(Object())) return hit;
        start = hit->point - kUp * clearance;
    }
    return std::nullopt;
}

float DragPoint::Rise() {
    GatherLoad();
    Bounds load;
    for (const Vec3 point : _load) load.Include(point);
    for (const Solid& solid : _drawn.solids) load.Include(solid.mesh->LocalBounds().Transformed(solid.toWorld));
    if (load.IsEmpty()) return 0;

    // Nothing of the ground that it meets stands higher than the tops of its solids, and parts above those need no
    // look at all: held over the flat, none does.
    auto& physics = GetWorld().Get<Physics>();
    float highestGround = -kInfinity;
    for (const Ref<Collider>& ground :
         physics.OverlapBox(load.Center(), load.Size() / 2.0F + clearance, Quat(1, 0, 0, 0), obstacles)) {
        if (ground->Object().IsUnder(Object())) continue;
        if (const auto top = ground->FurthestPoint(kUp)) highestGround = std::max(highestGround, top->y);
    }
    const float lowEnough = highestGround + clearance;
    if (load.min.y >= lowEnough) return 0;
    // Of its meshes, only those that reach low enough are taken point by point.
    for (const Solid& solid : _drawn.solids) {
        if (solid.mesh->LocalBounds().Transformed(solid.toWorld).min.y >= lowEnough) continue;
        for (const Vec3 point : PointsOf(*solid.mesh)) _load.emplace_back(solid.toWorld * Vec4(point, 1));
    }

    // The ground is found at the corners of squares laid under the load, looking down from no higher than ground that
    // rose as steeply as a ramp may, across the whole load, would reach: a roof or a tree overhead is no ground of it,
    // and a wall that it reaches into is not climbed. Where the four corners of a square find one plane, that is the
    // ground under all of the square; elsewhere, an edge or a step runs under it, and each part finds its own.
    const Vec3 size = load.Size();
    const float from =
        std::max(load.max.y, std::min(highestGround, load.min.y + std::max(size.x, size.z) * kSteepestRamp)) +
        clearance;
    const float side = std::max({kSmallestSquare, size.x / kSquaresAlong, size.z / kSquaresAlong});
    // Down far enough that a corner beyond the load's lowest part still finds a ramp that falls away under it.
    const float below = load.min.y - clearance - 2 * side * kSteepestRamp;
    _corners.assign((kSquaresAlong + 2) * (kSquaresAlong + 2), Corner{});
    const auto cornerAt = [&](int column, int row) -> const std::optional<RayHit>& {
        Corner& corner = _corners[static_cast<size_t>(row * (kSquaresAlong + 2) + column)];
        if (!corner.isLooked) {
            corner.isLooked = true;
            const Vec3 at{load.min.x + static_cast<float>(column) * side, 0,
                          load.min.z + static_cast<float>(row) * side};
            corner.ground = GroundUnder(at, from, below);
        }
        return corner.ground;
    };

    float rise = 0;
    _spots.clear();
    for (const Vec3 point : _load) {
        if (point.y >= lowEnough) continue;
        const int column = std::clamp(static_cast<int>((point.x - load.min.x) / side), 0, kSquaresAlong);
        const int row = std::clamp(static_cast<int>((point.z - load.min.z) / side), 0, kSquaresAlong);
        const std::optional<RayHit>& first = cornerAt(column, row);
        bool isOnePlane = first.has_value();
        // Each corner's plane carried on under the part, the highest of them: over an edge or a lip, that of the
        // higher side.
        float highest = first ? PlaneHeight(*first, point) : -kInfinity;
        for (const auto& [across, along] : {std::pair(1, 0), std::pair(0, 1), std::pair(1, 1)}) {
            const std::optional<RayHit>& other = cornerAt(column + across, row + along);
            if (!other) {
                isOnePlane = false;
                continue;
            }
            highest = std::max(highest, PlaneHeight(*other, point));
            isOnePlane = isOnePlane && std::abs(PlaneHeight(*first, other->point) - other->point.y) < kFlatEnough;
        }
        // With no ground within reach under any of its corners, the square is taken to have none.
        if (highest == -kInfinity) continue;
        float ground = highest;
        if (isOnePlane) {
            ground = PlaneHeight(*first, point);
        } else {
            const auto spot =
                std::pair(static_cast<int>(std::floor(point.x / kSpot)), static_cast<int>(std::floor(point.z / kSpot)));
            auto found = _spots.find(spot);
            if (found == _spots.end() && std::ssize(_spots) < kMostSpots)
                found = _spots.emplace(spot, GroundUnder(point, from, below)).first;
            if (found != _spots.end()) ground = found->second ? PlaneHeight(*found->second, point) : -kInfinity;
        }
        rise = std::max(rise, ground + clearance - point.y);
    }
    return rise;
}

}
