#include "platform/navigation/detour/Crowd.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <new>

namespace platform::detour {
namespace {

constexpr size_t kFirstCapacity = 32;
constexpr unsigned kStepsBetweenReviews = 10;

/// The largest radius that Detour is told of.
constexpr float kCoreRadius = 0.45F;
/// Detour sizes its grid cells as three of these. Cells that just hold a core keep a packed crowd's neighbours
/// findable.
constexpr float kGridRadius = 0.31F;
constexpr float kHeight = 1.8F;
/// Walkers begin to give way at this gap.
constexpr float kElbowRoom = 0.2F;
/// As a share of the wanted speed, so that it can never hold a slow or braking walker off its goal.
constexpr float kSeparationShare = 0.5F;

/// Of the speed with which a walker would run into a neighbour, these shares are given up and turned aside.
constexpr float kYieldShare = 0.9F;
constexpr float kSidestepShare = 0.5F;

constexpr float kMakeRoomRate = 30;  // overlaps undone in a second
constexpr float kMostRoomInAStep = 0.5F;
constexpr int kMostAroundGiant = 128;

Vec3 At(const float* point) { return glm::make_vec3(point); }

void Shove(dtCrowdAgent& agent, const Vec3& offset) {
    agent.npos[0] += offset.x;
    agent.npos[2] += offset.z;
}

dtCrowdAgentParams ParametersFor(const Walker::Orders& orders, float wantedSpeed) {
    dtCrowdAgentParams parameters{};
    parameters.radius = std::min(orders.radius, kCoreRadius);
    parameters.height = kHeight;
    parameters.maxAcceleration = orders.acceleration;
    parameters.maxSpeed = orders.speed;
    parameters.collisionQueryRange = 2 * kCoreRadius + kElbowRoom / 2;
    parameters.separationWeight = wantedSpeed * kSeparationShare;
    parameters.updateFlags = DT_CROWD_SEPARATION;
    return parameters;
}

}

Crowd::Crowd(NavMesh& mesh) : _mesh(mesh) { Grow(); }

int Crowd::Add(const Vec3& position) {
    if (_count == _walkers.size()) Grow();
    const dtCrowdAgentParams parameters = ParametersFor({}, 0);
    const int slot = _crowd->addAgent(&position.x, &parameters);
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
    for (const int slot : _slotsInGrid) {
        if (_agents[slot]->active && _walkers[slot].orders.radius > kCoreRadius) MakeRoom(slot, seconds);
    }
    _slotsInGrid.clear();
    for (int slot = 0; slot < static_cast<int>(_agents.size()); ++slot) {
        if (_agents[slot]->active) _slotsInGrid.push_back(slot);
    }
    for (const int slot : _slotsInGrid) Steer(slot, seconds);
    _crowd->update(seconds, nullptr);
    for (const int slot : _slotsInGrid) _walkers[slot].position = _mesh.OnGround(At(_agents[slot]->npos));
}

/// Only a full crowd grows, so adding its members in order gives each the slot it had.
void Crowd::Grow() {
    const size_t capacity = std::max(kFirstCapacity, 2 * _walkers.size());
    auto larger = std::make_unique<dtCrowd>();
    if (!larger->init(static_cast<int>(capacity), kGridRadius, &_mesh.Polygons())) throw std::bad_alloc();
    for (const dtCrowdAgent* agent : _agents) {
        std::ranges::copy(agent->vel, larger->getEditableAgent(larger->addAgent(agent->npos, &agent->params))->vel);
    }
    _crowd = std::move(larger);
    _slotsInGrid.clear();
    _walkers.resize(capacity);
    _agents.resize(capacity);
    for (size_t slot = 0; slot < capacity; ++slot) _agents[slot] = _crowd->getEditableAgent(static_cast<int>(slot));
}

void Crowd::Steer(int slot, float seconds) {
    dtCrowdAgent& agent = *_agents[slot];
    Walker& walker = _walkers[slot];
    const bool reviewRoute = (_steps + slot) % kStepsBetweenReviews == 0;
    Vec3 velocity =
        walker.Steer(_mesh, {agent.corridor.getFirstPoly(), At(agent.corridor.getPos())}, reviewRoute, seconds);
    if (!IsNearZero(velocity)) velocity = FlowRoundNeighbours(agent, velocity);
    agent.params = ParametersFor(walker.orders, glm::length(velocity));
    _crowd->requestMoveVelocity(slot, &velocity.x);
}

/// Without this the back of a crowd presses its front into one another, and two who meet head on never pass.
Vec3 Crowd::FlowRoundNeighbours(const dtCrowdAgent& agent, Vec3 velocity) const {
    const Vec3 wanted = velocity;
    for (const dtCrowdNeighbour& neighbour : std::span(agent.neis, agent.nneis)) {
        const dtCrowdAgent& other = *_agents[neighbour.idx];
        const Vec3 offset = Flattened(At(other.npos) - At(agent.npos));
        const Vec3 toward = Normalized(offset);
        const float closing = glm::dot(velocity, toward) - std::max(glm::dot(At(other.vel), toward), 0.0F);
        if (closing <= 0 || !other.active) continue;
        const float gap = glm::dot(offset, toward) - agent.params.radius - other.params.radius;
        const Vec3 right(toward.z, 0, -toward.x);
        const Vec3 aside = glm::dot(wanted, right) >= 0 ? right : -right;
        velocity += (aside * kSidestepShare - toward * kYieldShare) * closing * Clamp01(1 - gap / kElbowRoom);
    }
    return MoveTowards(Vec3(0), velocity, glm::length(wanted));
}

/// Pushes a large walker and the smaller ones in it apart, the lighter the further. Detour's update, which comes next,
/// keeps them on the mesh.
void Crowd::MakeRoom(int slot, float seconds) {
    const Walker& large = _walkers[slot];
    const float radius = large.orders.radius;
    const Vec3 low = large.position - 2 * radius;
    const Vec3 high = large.position + 2 * radius;
    std::array<unsigned short, kMostAroundGiant> found;
    const int count = _crowd->getGrid()->queryItems(low.x, low.z, high.x, high.z, found.data(), kMostAroundGiant);

    for (const unsigned short index : std::span(found.data(), count)) {
        const int otherSlot = _slotsInGrid[index];
        const Walker& other = _walkers[otherSlot];
        const bool isSmaller = std::pair(other.orders.radius, otherSlot) < std::pair(radius, slot);
        const Vec3 offset = other.position - large.position;
        if (!isSmaller || !_agents[otherSlot]->active || std::abs(offset.y) > kHeight + radius) continue;

        const float room =
            std::min({radius + other.orders.radius, large.NearestNeeded(other), other.NearestNeeded(large)});
        const float overlap = room - glm::length(Flattened(offset));
        if (overlap <= 0) continue;
        const Vec3 push = Normalized(Flattened(offset)) * overlap * std::min(kMakeRoomRate * seconds, kMostRoomInAStep);
        const float otherShare = radius * radius / (radius * radius + other.orders.radius * other.orders.radius);
        Shove(*_agents[otherSlot], push * otherShare);
        Shove(*_agents[slot], push * (otherShare - 1));
    }
}

}
