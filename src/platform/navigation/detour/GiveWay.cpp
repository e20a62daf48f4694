#include "platform/navigation/detour/GiveWay.h"

#include <algorithm>

namespace platform::detour {
namespace {

/// Walkers begin to give way at this gap.
constexpr float kElbowRoom = 0.2F;
/// Of the speed with which a walker would run into a neighbour, these shares are given up and turned aside.
constexpr float kYieldShare = 0.8F;
constexpr float kSidestepShare = 0.8F;

constexpr float kQueueClosingRate = 6;  // gaps closed in a second
constexpr float kQueueCreep = 0.1F;     // share of the speed that is kept, to work its way into an opening

Vec3 SlideRound(const Vec3& wanted, std::span<const Neighbour> neighbours) {
    Vec3 velocity = wanted;
    for (const Neighbour& neighbour : neighbours) {
        const float closing = glm::dot(velocity, neighbour.direction) - neighbour.retreat;
        if (closing <= 0) continue;
        const Vec3 right = glm::cross(kUp, neighbour.direction);
        const Vec3 aside = glm::dot(wanted, right) >= 0 ? right : -right;
        const float nearness = Clamp01(1 - neighbour.gap / kElbowRoom);
        velocity += (aside * kSidestepShare - neighbour.direction * kYieldShare) * closing * nearness;
    }
    return MoveTowards(Vec3(0), velocity, glm::length(wanted));
}

/// Without this the back of a mob presses its front into one another, and shoves its target across the map.
Vec3 Queue(const Vec3& velocity, std::span<const Neighbour> neighbours) {
    float share = 1;
    for (const Neighbour& neighbour : neighbours) {
        const float approach = glm::dot(velocity, neighbour.direction);
        const float allowed = neighbour.retreat + std::max(neighbour.gap, 0.0F) * kQueueClosingRate;
        if (neighbour.sharesGoal && approach > allowed) share = std::min(share, allowed / approach);
    }
    return velocity * glm::mix(kQueueCreep, 1.0F, share);
}

}

Vec3 GiveWay(const Vec3& wanted, std::span<const Neighbour> neighbours) {
    return Queue(SlideRound(wanted, neighbours), neighbours);
}

}
