#pragma once

#include <span>

#include "platform/core/Math.h"

namespace platform::detour {

/// Another walker close by, as one walker sees it.
struct Neighbour {
    Vec3 direction{0};
    float gap = 0;      // between the two bodies; negative where they overlap
    float retreat = 0;  // its speed away
    bool sharesGoal = false;
};

/// What is left of a wanted velocity once it has slid round the neighbours, and queued behind those with the same goal.
/// It still leans a little on the others: armies that gave way entirely would lock each other in.
Vec3 GiveWay(const Vec3& wanted, std::span<const Neighbour> neighbours);

}
