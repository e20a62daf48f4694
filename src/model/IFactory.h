#pragma once

#include "Prelude.h"

namespace model {

class CreatedObject_SO;

/// The one way to bring a catalogue entry into the world.
template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;

    /// Builds the entry at the origin; the caller places it in the same frame.
    /// `player` is whom the new object takes for the player: a creature's master, or a projectile's shooter.
    virtual T& Spawn(const CreatedObject_SO& createdObjectSo, SceneObject& player) = 0;
};

}
