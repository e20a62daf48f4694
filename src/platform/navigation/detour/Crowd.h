#pragma once

#include <DetourCrowd.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/navigation/detour/GiveWay.h"
#include "platform/navigation/detour/Walker.h"

namespace platform::detour {

/// Moves walkers over a mesh and keeps them out of each other. It grows as needed.
///
/// Detour's crowd is given velocities and never targets, because its path queue falls seconds behind hundreds of
/// moving goals. And it sees no walker as more than man-sized, because its neighbour search cannot cope with mixed
/// sizes; larger ones make room for themselves.
class Crowd {
public:
    explicit Crowd(NavMesh& mesh);

    /// Returns the new walker's slot. `position` is a point of the mesh.
    int Add(const Vec3& position);
    void Remove(int slot);
    size_t Count() const { return _count; }

    Walker& WalkerAt(int slot) { return _walkers[slot]; }
    Vec3 VelocityOf(int slot) const;

    void Step(float seconds);

private:
    void Grow();
    void Steer(int slot, float seconds);
    /// As Detour found them in the last step. Valid until the next call.
    std::span<const Neighbour> NeighboursOf(int slot);
    void MakeRoom(int slot, float seconds);
    void Part(int slot, int otherSlot, float seconds);

    NavMesh& _mesh;
    std::unique_ptr<dtCrowd> _crowd;
    std::vector<dtCrowdAgent*> _agents;  // by slot, like the walkers
    std::vector<Walker> _walkers;
    std::vector<int> _slotsInGrid;  // of the last step; Detour's grid knows walkers by their place in this list
    std::array<Neighbour, DT_CROWDAGENT_MAX_NEIGHBOURS> _neighbours;
    size_t _count = 0;
    unsigned _steps = 0;
};

}
