#pragma once

#include "Prelude.h"

namespace creatures {

/// Anything that takes damage. Each class says when it raises the two events.
class IDamageble {
public:
    virtual ~IDamageble() = default;

    /// `attacker` dealt it and `damagePosition` is where it landed; either may be null.
    virtual void TakeDamage(float damage, SceneObject* attacker, SceneObject* damagePosition) = 0;
    /// Whether it counts as dead to those who look for a target.
    virtual bool IsDead() const = 0;

    /// Carries the attacker.
    Event<SceneObject*> OnDamageTaken;
    Event<> OnDead;
};

}
