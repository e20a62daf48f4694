#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace platform::bullet {

/// The same for both orders, and in every run.
inline uint64_t PairKey(const Collider& a, const Collider& b) {
    return uint64_t{std::min(a.Serial(), b.Serial())} << 32U | std::max(a.Serial(), b.Serial());
}

/// Reaches the components on a collider's object and on its body's.
inline void Send(const Collider& collider, const std::function<void(Component&)>& message) {
    const RigidBody* body = collider.AttachedBody();
    collider.Object().Send(message);
    if (body != nullptr && &body->Object() != &collider.Object()) body->Object().Send(message);
}

}
