#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

class btDispatcher;

namespace platform {
class Collider;
}

namespace platform::bullet {

/// Gives each contact of a step its friction and bounce, and reports the new ones once the step is over.
class Contacts {
public:
    void Prepare(btDispatcher& dispatcher);
    void Deliver();

private:
    void Note(Collider& first, Collider& second);

    uint64_t _step = 0;
    std::unordered_map<uint64_t, uint64_t> _lastSeen;  // the step, by pair
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> _begun;
};

}
