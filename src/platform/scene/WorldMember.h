#pragma once

#include "platform/core/Ref.h"

namespace platform {

class World;

/// Anything that lives in a world: an object, a component or a plain service. It can own tasks and tweens.
class WorldMember : public Referable {
public:
    explicit WorldMember(World& world) : _world(&world) {}

    World& GetWorld() const { return *_world; }

protected:
    /// For a component, which learns its world when it is attached.
    WorldMember() = default;
    void JoinWorld(World& world) { _world = &world; }

private:
    World* _world = nullptr;
};

}
