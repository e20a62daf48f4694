#pragma once

#include <cstddef>

namespace platform {

/// What a picture took, shadows and portal views included.
struct FrameCost {
    std::size_t views = 0;
    std::size_t drawCalls = 0;
    std::size_t triangles = 0;
};

}
