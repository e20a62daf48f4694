/*
 * Turns the named events of a model's clips into C++ events and sounds. OnAttackStart, OnAttack
 * and OnAttackEnded raise events for their subscribers, while OnStep plays a footstep directly.
 * Steps and punches share one AudioSource, so each sets the pitch before it plays.
 */
#include "creatures/combat/CreatedObjectsEvents.h"

#include "creatures/body/RagdollOperations.h"
#include "platform/audio/AudioSource.h"

namespace creatures {
namespace {

constexpr float kLowestPunchPitch = 0.7F;
constexpr float kHighestPunchPitch = 1.5F;

}

void CreatedObjectsEvents::Describe(Schema<CreatedObjectsEvents>& schema) {
    schema.Field("clips", &CreatedObjectsEvents::clips).NotEmpty();
    schema.Field("attackClip", &CreatedObjectsEvents::attackClip).Required();
    // Clips find these actions by the quoted names, so renaming one cuts off the clips that use
    // it.
    schema.Action("OnAttackStart", &CreatedObjectsEvents::OnAttackStart);
    schema.Action("OnAttack", &CreatedObjectsEvents::OnAttack);
    schema.Action("OnAttackEnded", &CreatedObjectsEvents::OnAttackEnded);
    schema.Action("OnStep", &CreatedObjectsEvents::OnStep);
    schema.Needs<AudioSource>();
}

void CreatedObjectsEvents::OnAttack() {
    OnAttackEvent.Raise();
    AttackPunchSound();
}

void CreatedObjectsEvents::OnStep() {
    // Undoes the random pitch that the last punch left on the shared source.
    _source->Pitch = 1;
    _source->PlayOneShot(GetRandom().Pick(clips));
}

void CreatedObjectsEvents::AttackPunchSound() {
    _source->Pitch = GetRandom().Range(kLowestPunchPitch, kHighestPunchPitch);
    _source->PlayOneShot(attackClip);
}

void CreatedObjectsEvents::OnCreate() {
    _source = Require<AudioSource>();
    _ragdollOperations = GetComponent<RagdollOperations>();
    // The ragdoll is optional; where there is one, the model starts with it off.
    if (_ragdollOperations) _ragdollOperations->DisableRagdoll();
}

}
