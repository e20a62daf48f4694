/*
 * Answers geometric questions about one convex shape at one place: where a ray meets it, how deep
 * it overlaps another, when it would touch another on its way, and what mesh it makes. Each query
 * builds its Bullet solvers on the stack and leaves the solid unchanged. Raycast sends boxes
 * through RaycastBox and other shapes through Bullet's cast. Sweep asks Penetration first, and
 * ToMesh builds on the points from SurfacePoints.
 */
#include "platform/physics/bullet/Solid.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/physics/bullet/Conversions.h"

namespace platform::bullet {
namespace {

constexpr int kRoundSides = 12;
constexpr int kRoundRings = 6;

/// Bullet's own cast iterates, and is inexact on large boxes. Most rays are cast at the ground, which is made of them.
std::optional<Solid::Hit> RaycastBox(Vec3 halfExtents, Vec3 origin, Vec3 direction, float length) {
    // The ray is inside the box between its last entry into a pair of faces and its first exit
    // from one. With half extents of 1, a ray from (0, 5, 0) straight down enters at 4 and leaves
    // at 6, so it hits at 4 with normal +y.
    Solid::Hit entry{-1, Vec3(0)};
    float exit = length;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing by its zero would be
        // meaningless. It misses if it runs outside them; otherwise this axis sets no limit.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfExtents[axis]) return std::nullopt;
            continue;
        }
        const float side = direction[axis] > 0 ? -1.0F : 1.0F;
        const float distance = (side * halfExtents[axis] - origin[axis]) / direction[axis];
        if (distance > entry.distance) {
            entry = {distance, Vec3(0)};
            entry.normal[axis] = side;
        }
        exit = std::min(exit, (-side * halfExtents[axis] - origin[axis]) / direction[axis]);
    }
    // The entry is still negative if the ray starts inside or the box lies behind it. An entry
    // past the exit means that the ray passes by, or that it ends too early.
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

std::vector<btVector3> SurfacePoints(const btConvexShape& shape) {
    std::vector<btVector3> points;
    if (shape.isPolyhedral()) {
        const auto& polyhedron = static_cast<const btPolyhedralConvexShape&>(shape);
        for (int i = 0; i < polyhedron.getNumVertices(); ++i) polyhedron.getVertex(i, points.emplace_back(0, 0, 0));
        return points;
    }
    // No ring lies on the equator, where a capsule's furthest point could be at either end.
    for (int ring = 0; ring < kRoundRings; ++ring) {
        // Six rings run from pole to pole in steps of 36 degrees: -90, -54, -18, 18, 54, 90.
        const float pitch = SIMD_PI * (static_cast<float>(ring) / (kRoundRings - 1) - 0.5F);
        for (int side = 0; side < kRoundSides; ++side) {
            const float yaw = SIMD_2_PI * (static_cast<float>(side) + 0.5F) / kRoundSides;
            points.push_back(shape.localGetSupportingVertex(
                {std::cos(pitch) * std::cos(yaw), std::sin(pitch), std::cos(pitch) * std::sin(yaw)}));
        }
    }
    return points;
}

}

std::optional<Solid::Hit> Solid::Raycast(Vec3 origin, Vec3 direction, float length) const {
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const Vec3 halfExtents = FromBullet(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin());
        // The ray is moved into the box's own space, where the faces lie along the axes. A vector
        // times the basis is turned by its inverse. Turning keeps lengths, so the distance holds
        // in the world as it is; only the normal must be turned back.
        auto hit = RaycastBox(halfExtents, FromBullet(place.invXform(ToBullet(origin))),
                              FromBullet(ToBullet(direction) * place.getBasis()), length);
        if (hit) hit->normal = FromBullet(place.getBasis() * ToBullet(hit->normal));
        return hit;
    }

    // A sphere of radius zero stands in for the ray's tip. The shape's place is given as both its
    // start and its end, so it stands still during the cast.
    const btSphereShape point(0);
    btVoronoiSimplexSolver simplex;
    btSubsimplexConvexCast cast(&point, shape, &simplex);
    btConvexCast::CastResult result;
    const bool isHit = cast.calcTimeOfImpact(ToBullet(Pose{origin}), ToBullet(Pose{origin + direction * length}), place,
                                             place, result);
    // A cast that begins in overlap has no direction to report and leaves the normal zero. This
    // must be sorted out before the normal is normalized below.
    const bool startsInside = isHit && result.m_normal.fuzzyZero();
    if (!isHit || startsInside || result.m_fraction > 1) return std::nullopt;
    return Hit{result.m_fraction * length, FromBullet(result.m_normal.normalized())};
}

std::optional<Solid::Hit> Solid::Penetration(const Solid& other) const {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector detector(shape, other.shape, &simplex, &depthSolver);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = place;
    input.m_transformB = other.place;
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    // Bullet's distance is negative in overlap: -0.2 becomes a Hit of 0.2. Solids that just touch,
    // at 0, count as overlapping. The normal on the second shape points towards the first, which
    // is the way out for this one.
    if (!closest.m_hasResult || closest.m_distance > 0) return std::nullopt;
    return Hit{-closest.m_distance, FromBullet(closest.m_normalOnBInWorld)};
}

std::optional<float> Solid::Sweep(Vec3 motion, const Solid& other) const {
    // Overlap is tested before the motion, so a solid that stands still also reports what it is
    // already in.
    if (Penetration(other)) return 0.0F;
    if (motion == Vec3(0)) return std::nullopt;

    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btContinuousConvexCollision cast(shape, other.shape, &simplex, &depthSolver);
    const btTransform end(place.getBasis(), place.getOrigin() + ToBullet(motion));
    btConvexCast::CastResult result;
    if (!cast.calcTimeOfImpact(place, end, other.place, other.place, result)) return std::nullopt;
    return result.m_fraction;
}

std::pair<btVector3, btVector3> Solid::Reach(Vec3 motion) const {
    btVector3 min;
    btVector3 max;
    shape->getAabb(place, min, max);
    // Each side grows only the way the motion goes. A motion of (3, -2, 0) lowers min by 2 in y
    // and raises max by 3 in x, so the box covers the whole way.
    return {min + ToBullet(glm::min(motion, 0.0F)), max + ToBullet(glm::max(motion, 0.0F))};
}

LevelSolid Solid::ToMesh() const {
    const std::vector<btVector3> points = SurfacePoints(*shape);
    btConvexHullComputer hull;
    hull.compute(&points.front()[0], sizeof(btVector3), static_cast<int>(points.size()), 0, 0);

    LevelSolid mesh;
    for (int i = 0; i < hull.vertices.size(); ++i) {
        // The hull only tells which input points are its corners. The coordinates come from the
        // points themselves, so the hull's arithmetic does not shift them.
        mesh.vertices.push_back(FromBullet(place * points[static_cast<std::size_t>(hull.original_vertex_index[i])]));
    }
    for (int i = 0; i < hull.faces.size(); ++i) {
        const btConvexHullComputer::Edge& first = hull.edges[hull.faces[i]];
        const int corner = first.getSourceVertex();
        // Cuts each face into a fan round its first corner. A face 0, 1, 2, 3 gives (0, 1, 2) and
        // (0, 2, 3), and the walk ends at the edge that leads back to 0.
        for (const auto* edge = first.getNextEdgeOfFace(); edge->getTargetVertex() != corner;
             edge = edge->getNextEdgeOfFace()) {
            mesh.triangles.push_back({corner, edge->getSourceVertex(), edge->getTargetVertex()});
        }
    }
    return mesh;
}

}
