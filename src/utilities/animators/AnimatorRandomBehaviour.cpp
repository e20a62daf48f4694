/*
 * Hashes the written state names once after loading, and on each entry into its state cross-fades
 * to one picked from those hashes.
 */
#include "utilities/animators/AnimatorRandomBehaviour.h"

#include "platform/animation/Animator.h"

namespace utilities {

void AnimatorRandomBehaviour::Describe(Schema<AnimatorRandomBehaviour>& schema) {
    // At least one name is needed, as Pick chooses from the list made of them.
    schema.Field("statesNames", &AnimatorRandomBehaviour::_writtenNames).NotEmpty();
    schema.Field("crossfadeTime", &AnimatorRandomBehaviour::crossfadeTime).AtLeast(0);
    schema.AfterLoading(&AnimatorRandomBehaviour::HashNames);
}

void AnimatorRandomBehaviour::OnStateEnter(Animator& animator, const StateInfo& state, int layer) const {
    const int picked = animator.GetWorld().GetRandom().Pick(statesNames);
    if (picked != state.shortNameHash) animator.CrossFade(picked, crossfadeTime, layer);
}

void AnimatorRandomBehaviour::HashNames() {
    // A name written twice gives two entries to pick from.
    for (const Node& name : _writtenNames) statesNames.push_back(StringToHash(name.Text()));
}

}
