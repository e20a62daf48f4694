#pragma once

#include <LinearMath/btVector3.h>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class btDispatcher;
class btPersistentManifold;

namespace platform {
class Collider;
}

namespace platform::bullet {

class Actor;

/// Gives each contact of a step its friction and bounce, and reports the new ones once the step is over.
class Contacts {
public:
    void Prepare(btDispatcher& dispatcher);
    void Deliver();

private:
    /// Where a movable body has stayed deep inside an agent that stands still.
    struct Wedge {
        Vec3 agentPosition;
        uint64_t since;
        uint64_t seen;
    };

    /// A movable body that an agent touches.
    struct Pushed {
        btPersistentManifold* manifold;
        const Actor* agent;
        const Actor* body;
        uint64_t key;
    };
    /// A way in which the level, or something else immovable, pushes a movable body that touches it.
    struct Hold {
        const Actor* body;
        btVector3 push;
    };

    void Note(Collider& first, Collider& second);
    void NoteHold(btPersistentManifold& manifold, const Actor& a, const Actor& b, uint64_t pair);
    static float Deepest(const btPersistentManifold& manifold);
    bool IsWedged(const Pushed& pair);
    bool IsPressedIn(const Pushed& pair);

    uint64_t _step = 0;
    std::unordered_map<uint64_t, uint64_t> _lastSeen;   // the step, by pair
    std::unordered_map<uint64_t, Wedge> _wedges;        // by pair
    std::unordered_map<uint64_t, uint64_t> _pressedIn;  // the step last seen, by pair
    std::vector<Pushed> _pushedByAgents;                // in this step
    std::vector<Hold> _heldBack;                        // in this step, by body
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> _begun;
};

}
