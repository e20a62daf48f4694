#pragma once

#include <DetourNavMesh.h>

#include <memory>
#include <span>

#include "platform/core/Bounds.h"

namespace platform {
struct BakeSettings;
struct LevelSolid;
}

namespace platform::detour {

/// The mesh of all that can be walked on among `solids` inside `region`. Throws if there is no such place.
std::unique_ptr<dtNavMesh> Bake(std::span<const LevelSolid> solids, const Bounds& region, const BakeSettings& settings);

}
