#pragma once

#include <vector>

#include "Prelude.h"

namespace platform {
class AudioClip;
class AudioSource;
}

namespace creatures {

class RagdollOperations;

/// On a creature's model: relays the events of its clips to the attack, and plays its steps and punches.
class CreatedObjectsEvents final : public Component {
public:
    static void Describe(Schema<CreatedObjectsEvents>& schema);

    // Called by the clips, by name.
    void OnAttackStart() { OnAttackStartEvent.Raise(); }
    void OnAttack();
    void OnAttackEnded() { OnAttackEndedEvent.Raise(); }
    void OnStep();

    void AttackPunchSound();

    Event<> OnAttackStartEvent;
    Event<> OnAttackEvent;
    Event<> OnAttackEndedEvent;

private:
    void OnCreate() override;

    std::vector<const AudioClip*> clips;  // footsteps
    const AudioClip* attackClip = nullptr;

    Ref<AudioSource> _source;
    Ref<RagdollOperations> _ragdollOperations;
};

}
