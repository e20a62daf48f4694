#pragma once

#include <future>

#include "platform/render/Bitmap.h"
#include "platform/render/shapes/Primitive.h"

namespace platform {

constexpr bool IsNatural(Pattern pattern) { return pattern <= Pattern::Water; }

/// The units that one tile of the pattern covers.
constexpr float PatternSize(Pattern pattern) { return IsNatural(pattern) ? 4 : 2; }

/// One square tile of each pattern, top to bottom in the order of the enumeration. Red, green and blue multiply a
/// surface's colour, with one half meaning no change. Alpha does likewise, but is spread over many tiles.
/// Like the clouds, they are painted once, on another thread, from the first call on.
const std::shared_future<Bitmap>& PatternTiles();

/// A tile of sky: red is how thick the cloud is.
const std::shared_future<Bitmap>& CloudTile();

/// A white dot that fades towards its edge.
Bitmap PaintGlow();

}
