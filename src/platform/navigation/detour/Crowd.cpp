/*
 * Moves walkers with Detour's crowd, while the choice of velocity and the parting of large bodies
 * are done here. A slot indexes both `_walkers` and `_agents`, and it stays the same when the
 * crowd grows. A step first parts overlapping walkers by the grid and neighbours of the previous
 * update, then steers each one, lets Detour move them, and puts the results on the ground.
 */
#include "platform/navigation/detour/Crowd.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <new>

namespace platform::detour {
namespace {

constexpr size_t kFirstCapacity = 32;
constexpr unsigned kStepsBetweenReviews = 10;

/// The largest radius that Detour is told of. Its neighbour grid has cells three of these wide: smaller cells file
/// each walker in more of them, and cost a thousand-strong brawl a fifth of its frame.
constexpr float kCoreRadius = 0.45F;
constexpr float kHeight = 1.8F;
constexpr float kShortestNeighbourRange = 1;
constexpr float kLongestNeighbourRange = 1.5F;
constexpr float kNudge = 0.01F;
constexpr float kGoldenAngle = 137.5F;

constexpr float kMakeRoomRate = 30;  // overlaps undone in a second
constexpr float kMostRoomInAStep = 0.5F;
constexpr int kMostAroundGiant = 128;

Vec3 At(const float* point) { return glm::make_vec3(point); }

// Pushes across only; height is set again from the ground after the update.
void Shove(dtCrowdAgent& agent, const Vec3& offset) {
    agent.npos[0] += offset.x;
    agent.npos[2] += offset.z;
}

dtCrowdAgentParams ParametersFor(const Walker& walker) {
    const Walker::Orders& orders = walker.orders;
    // The update flags stay zero, so Detour adds no avoidance or separation to the velocity that
    // Steer requests.
    dtCrowdAgentParams parameters{};
    parameters.radius = std::min(walker.Room(), kCoreRadius);
    parameters.height = kHeight;
    parameters.maxAcceleration = orders.acceleration;
    parameters.maxSpeed = orders.speed;
    // Radius 0.6 looks 1.2 far; 0.3 is raised to 1 and 2 is cut to 1.5.
    parameters.collisionQueryRange = std::clamp(2 * orders.radius, kShortestNeighbourRange, kLongestNeighbourRange);
    return parameters;
}

}

Crowd::Crowd(NavMesh& mesh) : _mesh(mesh) { Grow(); }

int Crowd::Add(const Vec3& position) {
    // Growing first ensures that addAgent finds a free slot.
    if (_count == _walkers.size()) Grow();
    const dtCrowdAgentParams parameters = ParametersFor({});
    const int slot = _crowd->addAgent(&position.x, &parameters);
    // A slot is used again after Remove, so what the last walker left there is wiped.
    _walkers[slot] = {};
    _walkers[slot].position = _mesh.OnGround(position);
    ++_count;
    return slot;
}

void Crowd::Remove(int slot) {
    _crowd->removeAgent(slot);
    --_count;
}

Vec3 Crowd::VelocityOf(int slot) const { return At(_agents[slot]->vel); }

void Crowd::Step(float seconds) {
    ++_steps;
    // `_slotsInGrid` still describes the last update here, which MakeRoom needs; it is rebuilt
    // only afterwards. Walkers may have left since then, hence the check for active ones.
    for (const int slot : _slotsInGrid) {
        if (_agents[slot]->active && _walkers[slot].orders.radius > kCoreRadius) MakeRoom(slot, seconds);
    }
    _slotsInGrid.clear();
    for (int slot = 0; slot < static_cast<int>(_agents.size()); ++slot) {
        if (_agents[slot]->active) _slotsInGrid.push_back(slot);
    }
    for (const int slot : _slotsInGrid) Steer(slot, seconds);
    _crowd->update(seconds, nullptr);
    for (const int slot : _slotsInGrid) _walkers[slot].ArriveAt(_mesh.OnGround(At(_agents[slot]->npos)), seconds);
}

/// Only a full crowd grows, so adding its members in order gives each the slot it had.
void Crowd::Grow() {
    // Gives 32 places at first, then 64, 128 and so on.
    const size_t capacity = std::max(kFirstCapacity, 2 * _walkers.size());
    auto larger = std::make_unique<dtCrowd>();
    if (!larger->init(static_cast<int>(capacity), kCoreRadius, &_mesh.Polygons())) throw std::bad_alloc();
    // `_agents` still points into the old crowd, which must live until this loop is done.
    for (const dtCrowdAgent* agent : _agents) {
        // Detour starts a new agent at rest, so the velocity is carried over by hand.
        std::ranges::copy(agent->vel, larger->getEditableAgent(larger->addAgent(agent->npos, &agent->params))->vel);
    }
    _crowd = std::move(larger);
    // The new crowd's grid is empty until its first update, so the old list no longer fits it.
    _slotsInGrid.clear();
    _walkers.resize(capacity);
    _agents.resize(capacity);
    for (size_t slot = 0; slot < capacity; ++slot) _agents[slot] = _crowd->getEditableAgent(static_cast<int>(slot));
}

void Crowd::Steer(int slot, float seconds) {
    dtCrowdAgent& agent = *_agents[slot];
    Walker& walker = _walkers[slot];
    // Detour has no direction in which to part two who stand on the very same spot.
    if (agent.nneis > 0 && agent.neis[0].dist < kNearZeroSquared) {
        // The slot picks the direction: 0, 137.5 and 275 degrees for slots 0, 1 and 2, so
        // neighbours in number are sent well apart.
        Shove(agent, AngleAxis(static_cast<float>(slot) * kGoldenAngle, kUp) * kForward * kNudge);
    }

    // Spreads the reviews over the steps: slot 3 has its turn at steps 7, 17 and 27, and about a
    // tenth of the slots at each step.
    const bool reviewRoute = (_steps + slot) % kStepsBetweenReviews == 0;
    Vec3 velocity =
        walker.Steer(_mesh, {agent.corridor.getFirstPoly(), At(agent.corridor.getPos())}, reviewRoute, seconds);
    if (!IsNearZero(velocity)) {
        const std::span<const Neighbour> neighbours = NeighboursOf(slot);
        walker.isInQueue = std::ranges::any_of(neighbours, &Neighbour::sharesGoal);
        velocity = GiveWay(velocity, neighbours);
    }
    agent.params = ParametersFor(walker);
    _crowd->requestMoveVelocity(slot, &velocity.x);
}

// The span points into a buffer that the next call overwrites, so it must be used up before then.
std::span<const Neighbour> Crowd::NeighboursOf(int slot) {
    const dtCrowdAgent& agent = *_agents[slot];
    size_t count = 0;
    for (const dtCrowdNeighbour& found : std::span(agent.neis, agent.nneis)) {
        const dtCrowdAgent& other = *_agents[found.idx];
        const Vec3 offset = Flattened(At(other.npos) - At(agent.npos));
        const float distance = glm::length(offset);
        // A neighbour on the same spot has no direction, and dividing by its distance would give
        // NaN.
        if (!other.active || distance == 0) continue;
        _neighbours[count++] = {.direction = offset / distance,
                                .gap = distance - agent.params.radius - other.params.radius,
                                .retreat = std::max(glm::dot(At(other.vel), offset) / distance, 0.0F),
                                .sharesGoal = _walkers[slot].SharesGoalWith(_walkers[found.idx])};
    }
    return {_neighbours.data(), count};
}

/// Parts a large walker from the smaller ones in it. Detour's update, which comes next, keeps them on the mesh.
void Crowd::MakeRoom(int slot, float seconds) {
    const dtCrowdAgent& agent = *_agents[slot];
    const Walker& large = _walkers[slot];
    const float range = 2 * large.orders.radius;
    // Radius 0.7 gives a range of 1.4, which Detour's neighbours cover; radius 2 gives 4 and needs
    // the grid.
    if (range <= kLongestNeighbourRange) {
        for (const dtCrowdNeighbour& found : std::span(agent.neis, agent.nneis)) Part(slot, found.idx, seconds);
        return;
    }
    // A giant touches more than the few neighbours that Detour keeps.
    const Vec3 low = large.position - range;
    const Vec3 high = large.position + range;
    std::array<unsigned short, kMostAroundGiant> found;
    const int count = _crowd->getGrid()->queryItems(low.x, low.z, high.x, high.z, found.data(), kMostAroundGiant);
    // The grid numbers walkers by their order in the last update, and `_slotsInGrid` turns that
    // into slots. The walker itself may be among them, but Part refuses it as not smaller than
    // itself.
    for (const unsigned short index : std::span(found.data(), count)) Part(slot, _slotsInGrid[index], seconds);
}

/// The lighter of the two is pushed the further.
void Crowd::Part(int slot, int otherSlot, float seconds) {
    const Walker& large = _walkers[slot];
    const Walker& other = _walkers[otherSlot];
    const float radius = large.orders.radius;
    // Each pair is handled from one side only. Of two with equal radii in slots 4 and 9, 4 counts
    // as the smaller.
    const bool isSmaller = std::pair(other.orders.radius, otherSlot) < std::pair(radius, slot);
    const Vec3 offset = other.position - large.position;
    // The height test leaves out walkers on another floor.
    if (!isSmaller || !_agents[otherSlot]->active || std::abs(offset.y) > kHeight + radius) return;

    const float room = std::min({large.Room() + other.Room(), large.NearestNeeded(other), other.NearestNeeded(large)});
    const float overlap = room - glm::length(Flattened(offset));
    if (overlap <= 0) return;
    // A step of 0.01 s undoes 0.3 of the overlap; one of 0.02 s would undo 0.6 and is held to
    // half, so the two do not overshoot.
    const Vec3 push = Normalized(Flattened(offset)) * overlap * std::min(kMakeRoomRate * seconds, kMostRoomInAStep);
    // With weights 3 and 1 the other takes 0.75 of the push and the large one 0.25 the opposite
    // way, which together make up the whole.
    const float otherShare = large.Weight() / (large.Weight() + other.Weight());
    Shove(*_agents[otherSlot], push * otherShare);
    Shove(*_agents[slot], push * (otherShare - 1));
}

}
