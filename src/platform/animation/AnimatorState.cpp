/*
 * Declares the fields of states and transitions that content may set, with their limits. The
 * target, masks and hashes are not among them, as AnimatorController::ResolveNames fills those in
 * after loading.
 */
#include "platform/animation/AnimatorState.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/assets/Content.h"

namespace platform {

void Transition::Describe(Schema<Transition>& schema) {
    schema.Field("to", &Transition::to).Required();
    schema.Field("when", &Transition::when);
    schema.Field("unless", &Transition::unless);
    // A looping clip's phase wraps to 0 at the end of a lap, so an exit time of 1 is met through
    // the change of lap in Playback::HasReached.
    schema.Field("exitTime", &Transition::exitTime).AtLeast(0).AtMost(1);
    schema.Field("fade", &Transition::fade).AtLeast(0);
    // With no condition at all, both masks would be 0 and the transition would be due at the first
    // check.
    schema.Check([](const Transition& transition) {
        const bool always = transition.when.empty() && transition.unless.empty() && !transition.exitTime;
        return always ? "it needs 'when', 'unless' or 'exitTime'" : "";
    });
}

void AnimatorState::Describe(Schema<AnimatorState>& schema) {
    schema.Field("name", &AnimatorState::name).NotEmpty();
    schema.Field("clip", &AnimatorState::clip).Required();
    schema.Field("speed", &AnimatorState::speed).Above(0).AtMost(100);
    schema.Field("stride", &AnimatorState::stride).Above(0);
    schema.Field("transitions", &AnimatorState::transitions);
    schema.Field("behaviours", &AnimatorState::behaviours);
}

}
