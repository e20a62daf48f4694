/*
 * Turns level solids into a Detour mesh with Recast. Bake cuts the bounds to the level and the
 * region, then calls the Baker's steps in a fixed order, since each reads what the one before left
 * in the Baker's fields. A step that fails or finds nothing throws through Require, so no partial
 * mesh is returned.
 */
#include "platform/navigation/detour/Bake.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/navigation/BakeSettings.h"
#include "platform/physics/LevelSolid.h"

namespace platform::detour {
namespace {

// Headroom and step height are rounded to whole layers of this: 1.8 becomes 18 and 0.4 becomes 4.
constexpr float kCellHeight = 0.1F;
constexpr float kSmallestIsland = 4;   // square units; the tops of posts and bushes are no place to walk
constexpr float kSmallestRegion = 25;  // square units; smaller ones are merged into their neighbours
constexpr float kOutlineError = 1.1F;  // cells
// In world units, and turned into cells where it is used: 16 is 64 cells of 0.25.
constexpr float kLongestEdge = 16;
// This and the height error are passed on in world units, not in cells.
constexpr float kHeightSampleSpacing = 1.5F;
constexpr float kHeightError = 0.15F;
constexpr unsigned short kWalkableFlag = 1;

// Recast's objects must go back through its own free functions, so the deleter is a function
// pointer given with each object.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("found no ground to bake a navigation mesh from, or far too much");
}

Bounds BoundsOf(const LevelSolid& solid) {
    Bounds bounds;
    for (const Vec3& vertex : solid.vertices) bounds.Include(vertex);
    return bounds;
}

/// The steps of one bake: solids to voxels, voxels to walkable regions, regions to polygons.
class Baker {
public:
    explicit Baker(const BakeSettings& settings) : _settings(settings) {}

    void Voxelise(std::span<const LevelSolid> solids, const Bounds& bounds) {
        int width = 0;
        int depth = 0;
        rcCalcGridSize(&bounds.min.x, &bounds.max.x, _settings.cellSize, &width, &depth);
        Require(width > 0 && depth > 0);
        Require(rcCreateHeightfield(&_context, *_voxels, width, depth, &bounds.min.x, &bounds.max.x, _settings.cellSize,
                                    kCellHeight));
        // Surfaces mark where one can stand; the fills then close the space beneath them.
        for (const LevelSolid& solid : solids) AddSurface(solid);
        for (const LevelSolid& solid : solids) FillInside(solid);
    }

    // The filters change the areas of voxel spans, so they must run before the compact heightfield
    // is built, which takes over only spans that are still walkable.
    void FindRegions() {
        rcFilterLowHangingWalkableObstacles(&_context, Climb(), *_voxels);
        rcFilterLedgeSpans(&_context, Headroom(), Climb(), *_voxels);
        rcFilterWalkableLowHeightSpans(&_context, Headroom(), *_voxels);
        Require(rcBuildCompactHeightfield(&_context, Headroom(), Climb(), *_voxels, *_floor));
        Require(_floor->spanCount > 0);
        // Cells rounds up, so the margin is not less than asked: a wall distance of 0.6 with cells
        // of 0.25 gives 3 cells, or 0.75.
        Require(rcErodeWalkableArea(&_context, Cells(_settings.wallDistance), *_floor));
        Require(rcBuildDistanceField(&_context, *_floor));
        // Recast wants these areas as counts of cells. Dividing here and again in Cells divides by
        // the square of the cell size: 4 square units with cells of 0.25 become 64.
        Require(rcBuildRegions(&_context, *_floor, 0, Cells(kSmallestIsland / _settings.cellSize),
                               Cells(kSmallestRegion / _settings.cellSize)));
    }

    void MakePolygons() {
        const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
        Require(rcBuildContours(&_context, *_floor, kOutlineError, Cells(kLongestEdge), *outlines));
        // Recast can succeed and yet find no outline, so that is checked apart.
        Require(outlines->nconts > 0);
        Require(rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons));
        Require(rcBuildPolyMeshDetail(&_context, *_polygons, *_floor, kHeightSampleSpacing, kHeightError, *_heights));
        // Recast leaves the flags to the caller, and a polygon without any passes no Detour
        // filter, so paths would not find it.
        std::fill_n(_polygons->flags, _polygons->npolys, kWalkableFlag);
    }

    // The polygons' vertices are counted in cells from `bmin`; `cs` and `ch` let Detour turn them
    // back into world units, so both must match the values used to voxelise.
    std::unique_ptr<dtNavMesh> MakeMesh() const {
        dtNavMeshCreateParams source{};
        source.verts = _polygons->verts;
        source.vertCount = _polygons->nverts;
        source.polys = _polygons->polys;
        source.polyAreas = _polygons->areas;
        source.polyFlags = _polygons->flags;
        source.polyCount = _polygons->npolys;
        source.nvp = _polygons->nvp;
        source.detailMeshes = _heights->meshes;
        source.detailVerts = _heights->verts;
        source.detailVertsCount = _heights->nverts;
        source.detailTris = _heights->tris;
        source.detailTriCount = _heights->ntris;
        // These three are in world units here, while Recast took them in cells.
        source.walkableHeight = _settings.headroom;
        source.walkableRadius = _settings.wallDistance;
        source.walkableClimb = _settings.stepHeight;
        rcVcopy(source.bmin, _polygons->bmin);
        rcVcopy(source.bmax, _polygons->bmax);
        source.cs = _settings.cellSize;
        source.ch = kCellHeight;
        // Lets a search for nearby polygons descend a tree instead of testing each one.
        source.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&source, &data, &size));
        auto mesh = std::make_unique<dtNavMesh>();
        // DT_TILE_FREE_DATA hands the buffer to the mesh, which then frees it when it is
        // destroyed.
        Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
        return mesh;
    }

private:
    int Cells(float length) const { return static_cast<int>(std::ceil(length / _settings.cellSize)); }
    // Rounds to the nearest, as rounding up could turn a float quotient a hair above 18 into 19.
    int Headroom() const { return static_cast<int>(std::lround(_settings.headroom / kCellHeight)); }
    int Climb() const { return static_cast<int>(std::lround(_settings.stepHeight / kCellHeight)); }

    void AddSurface(const LevelSolid& solid) {
        // The y of a unit normal is the cosine of the slope. For 42 degrees the limit is about
        // 0.743: a slope of 30 (0.866) is walkable, one of 60 (0.5) is not. Faces that look down
        // have a negative y and fail too, but are still drawn as obstacles.
        const float leastUpward = std::cos(glm::radians(_settings.maxSlope));
        for (const auto& [a, b, c] : solid.triangles) {
            const std::vector<Vec3>& at = solid.vertices;
            const float upward = Normalized(glm::cross(at[b] - at[a], at[c] - at[a])).y;
            const unsigned char area = upward >= leastUpward ? RC_WALKABLE_AREA : RC_NULL_AREA;
            Require(rcRasterizeTriangle(&_context, &at[a].x, &at[b].x, &at[c].x, area, *_voxels, Climb()));
        }
    }

    /// Recast knows only surfaces, and would take the ground inside a house for a room.
    void FillInside(const LevelSolid& solid) {
        std::vector<Vec4> planes;
        for (const auto& [a, b, c] : solid.triangles) {
            const std::vector<Vec3>& at = solid.vertices;
            const Vec3 normal = Normalized(glm::cross(at[b] - at[a], at[c] - at[a]));
            // Stores the plane as its normal and its offset, so a point p is inside where
            // dot(normal, p) <= w.
            planes.emplace_back(normal, glm::dot(normal, at[a]));
        }
        const Bounds bounds = BoundsOf(solid);
        const Vec3 origin(_voxels->bmin[0], _voxels->bmin[1], _voxels->bmin[2]);
        const Vec3 lastCell(_voxels->width - 1, 0, _voxels->height - 1);
        // Clamping keeps the loops on the grid. A solid beside the grid ends up on border cells,
        // whose centres FillColumn then finds outside its planes.
        const glm::ivec3 first = glm::clamp((bounds.min - origin) / _settings.cellSize, Vec3(0), lastCell);
        const glm::ivec3 last = glm::clamp((bounds.max - origin) / _settings.cellSize, Vec3(0), lastCell);
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) FillColumn(x, z, planes);
        }
    }

    // Cuts the vertical line through the column's centre with each plane, and what remains is
    // filled. This relies on a convex solid whose faces look outward. For a box from y 0 to 3, the
    // upper face lowers `top` to 3 and the lower one raises `bottom` to 0; a side face at x 5
    // rejects a centre at x 6.
    void FillColumn(int x, int z, std::span<const Vec4> planes) {
        const float centerX = _voxels->bmin[0] + (static_cast<float>(x) + 0.5F) * _settings.cellSize;
        const float centerZ = _voxels->bmin[2] + (static_cast<float>(z) + 0.5F) * _settings.cellSize;
        float bottom = _voxels->bmin[1];
        float top = _voxels->bmax[1];
        for (const Vec4& plane : planes) {
            const float room = plane.w - plane.x * centerX - plane.z * centerZ;  // inside where plane.y * y <= room
            if (plane.y > 0) top = std::min(top, room / plane.y);
            if (plane.y < 0) bottom = std::max(bottom, room / plane.y);
            if ((plane.y == 0 && room < 0) || bottom > top) return;
        }
        // Both heights start at the grid's limits and only move inward, so the result is not
        // negative. It rounds down: 0.25 and 2.55 above the floor become 2 and 25.
        const auto voxel = [this](float y) {
            return static_cast<unsigned short>((y - _voxels->bmin[1]) / kCellHeight);
        };
        // Where spans merge with tops within Climb of each other, Recast keeps the higher area, so
        // this null area does not wipe out a walkable top.
        Require(rcAddSpan(&_context, *_voxels, x, z, voxel(bottom), voxel(top), RC_NULL_AREA, Climb()));
    }

    BakeSettings _settings;
    // False turns off Recast's logging and timers.
    rcContext _context{false};
    Owned<rcHeightfield> _voxels{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> _floor{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}

std::unique_ptr<dtNavMesh> Bake(std::span<const LevelSolid> solids, const Bounds& region,
                                const BakeSettings& settings) {
    Bounds level;
    for (const LevelSolid& solid : solids) level.Include(BoundsOf(solid));
    // The extra unit above the level gives a flat floor at y 0 bounds from 0 to 1; without it they
    // would have no height and be refused below.
    const Bounds bounds{glm::max(level.min, region.min), glm::min(level.max + kUp, region.max)};
    // Fails when the region misses the solids along any axis.
    Require(glm::all(glm::lessThan(bounds.min, bounds.max)));

    Baker baker(settings);
    baker.Voxelise(solids, bounds);
    baker.FindRegions();
    baker.MakePolygons();
    return baker.MakeMesh();
}

}
