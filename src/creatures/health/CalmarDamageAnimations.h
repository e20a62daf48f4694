#pragma once

#include "Prelude.h"

namespace creatures {

class CreatedObjectHealth;

/// The damage flag that a creature's animator reads: a pulse of one second after each hit that it survives.
/// Pulses do not merge, so the first to end clears the flag.
class CalmarDamageAnimations final : public Component {
public:
    void Setup();

    bool IsDamaged = false;

private:
    Task Pulse();

    Ref<CreatedObjectHealth> _createdObjectHealth;
    float _damageDuration = 1;  // seconds
};

}
