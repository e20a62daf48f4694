/*
 * Has the world's Navigation bake a mesh from the level's solids when the surface starts, and
 * discard it when the surface is destroyed.
 */
#include "platform/navigation/NavSurface.h"

#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

/// Beyond this a bake takes many seconds and gigabytes.
constexpr float kMostCellsAcross = 2000;

}

void NavSurface::Describe(Schema<NavSurface>& schema) {
    schema.Field("size", &NavSurface::size).AtLeast(1).AtMost(800);
    schema.Field("layers", &NavSurface::layers);
    schema.Field("bake", &NavSurface::bake);
    // A width of 200 with cells of 0.25 makes 800 cells and passes; with 0.05 it makes 4000 and is
    // refused. Height does not count.
    schema.Check([](const NavSurface& surface) {
        const bool fits = std::max(surface.size.x, surface.size.z) / surface.bake.cellSize <= kMostCellsAcross;
        return fits ? "" : "too many cells: make 'size' smaller or 'cellSize' larger";
    });
}

void NavSurface::OnStart() {
    const Bounds region{Object().Position() - size / 2.0F, Object().Position() + size / 2.0F};
    GetWorld().Get<Navigation>().Bake(*this, GetWorld().Get<Physics>().LevelSolids(layers), region, bake);
}

void NavSurface::OnDestroy() { GetWorld().Get<Navigation>().Discard(*this); }

}
