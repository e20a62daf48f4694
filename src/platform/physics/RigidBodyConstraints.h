#pragma once

namespace platform {

class Node;
struct Reading;

/// The world axes along and about which physics may not move a body. Combine with `|`, take away with `& ~`.
enum class RigidBodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1U << 0U,
    FreezePositionY = 1U << 1U,
    FreezePositionZ = 1U << 2U,
    FreezeRotationX = 1U << 3U,
    FreezeRotationY = 1U << 4U,
    FreezeRotationZ = 1U << 5U,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidBodyConstraints operator|(RigidBodyConstraints a, RigidBodyConstraints b) {
    return static_cast<RigidBodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr RigidBodyConstraints operator&(RigidBodyConstraints a, RigidBodyConstraints b) {
    return static_cast<RigidBodyConstraints>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}

constexpr RigidBodyConstraints operator~(RigidBodyConstraints a) {
    return static_cast<RigidBodyConstraints>(~static_cast<unsigned>(a)) & RigidBodyConstraints::FreezeAll;
}

/// One name, or a list of them.
void Read(const Node& node, RigidBodyConstraints& constraints, const Reading& reading);

}
