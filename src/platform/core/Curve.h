#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

/// A smooth line through keys of (time, value) that never overshoots them, and is level beyond its ends.
struct Curve {
    std::vector<Vec2> keys;  // in rising time

    float Evaluate(float time) const;
};

}
