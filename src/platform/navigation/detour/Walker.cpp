#include "platform/navigation/detour/Walker.h"

#include <algorithm>

namespace platform::detour {
namespace {

/// A walker rests at the first share of its reach and sets off again at the second, so it neither stalls nor dithers.
constexpr float kRestShare = 0.9F;
constexpr float kSetOffShare = 0.99F;
/// The same two for a walker that is to stand on the very spot.
constexpr float kOnTheSpot = 0.04F;
constexpr float kOffTheSpot = 0.1F;

constexpr float kBrakingShare = 0.5F;  // of its acceleration
/// Nearer than it would ever walk of itself.
constexpr float kNeededShare = 0.8F;

// Against a walker of the same size that is getting on well.
constexpr float kStandingWeight = 9;
constexpr float kImpatience = 6;       // weight gained by the end of the shouldering time
constexpr float kHeldUpShare = 0.25F;  // of its speed
constexpr float kShoulderingTime = 1;  // seconds
constexpr float kSqueezingTime = 1;
constexpr float kTightestShare = 0.3F;  // of its radius

/// Walkers are sent to points, never to one another, so whom they are after is told by nearness.
bool IsAt(const std::optional<Vec3>& goal, const Vec3& point) {
    constexpr float kSameSpot = 0.5F;
    return goal && LengthSquared(*goal - point) < kSameSpot * kSameSpot;
}

}

Vec3 Walker::Steer(NavMesh& mesh, const MeshPoint& place, bool reviewRoute, float seconds) {
    if (!orders.goal) return _heading = Vec3(0);
    const Vec3 goal = *orders.goal;
    const bool isInReach = glm::distance(position, goal) < orders.reach * kRestShare;
    if (reviewRoute && !isInReach) _route.Review(mesh, place, goal);

    const float left = DistanceLeft(goal);
    if (left <= 0) return _heading = Vec3(0);
    _heading = Normalized(Flattened(_route.Follow(mesh, place.position, goal) - position));
    const float toStop = left + kOnTheSpot / 2;  // aiming a little past the mark gets it there
    return _heading *
           std::min({orders.speed, std::sqrt(2 * kBrakingShare * orders.acceleration * toStop), toStop / seconds});
}

float Walker::DistanceLeft(const Vec3& goal) const {
    const bool rests = IsNearZero(_heading);
    const float reach = orders.reach * (rests ? kSetOffShare : kRestShare);
    const Vec3 end = _route.End(goal);
    const float toEnd = glm::distance(position, end) - (rests ? kOffTheSpot : kOnTheSpot);
    // Where the goal cannot be reached, near the route's end will do, and leaves room for the others who wait there.
    const bool isHopeless = glm::distance(end, goal) > orders.reach;
    return std::min(isHopeless ? toEnd - reach : toEnd, glm::distance(position, goal) - reach);
}

void Walker::ArriveAt(const Vec3& reached, float seconds) {
    const bool isHeldUp =
        !IsNearZero(_heading) && glm::dot(reached - position, _heading) < kHeldUpShare * orders.speed * seconds;
    const float longest = isInQueue ? kShoulderingTime : kShoulderingTime + kSqueezingTime;
    _heldUpFor = MoveTowards(_heldUpFor, isHeldUp ? longest : 0, seconds);
    position = reached;
}

float Walker::Weight() const {
    const float temper = std::min(_heldUpFor / kShoulderingTime, 1.0F);
    const float resolve = IsNearZero(_heading) ? kStandingWeight : 1 + kImpatience * temper * temper;
    return orders.radius * orders.radius * resolve;
}

float Walker::Room() const {
    return orders.radius * glm::mix(1.0F, kTightestShare, Clamp01((_heldUpFor - kShoulderingTime) / kSqueezingTime));
}

bool Walker::SharesGoalWith(const Walker& other) const { return orders.goal && IsAt(other.orders.goal, *orders.goal); }

float Walker::NearestNeeded(const Walker& other) const {
    return IsAt(orders.goal, other.position) ? orders.reach * kNeededShare : kInfinity;
}

}
