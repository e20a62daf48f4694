#pragma once

#include <string_view>

#include "Prelude.h"
#include "platform/animation/Animator.h"

/// Tasks that end when an animator's present state has played to `progress`, in lengths of its clip, or else through
/// once. Given a state's name or name hash, they wait for that state. They end at once for an animator that is switched
/// off, are cancelled when it is destroyed, and have failed already for one that is missing.
namespace utilities::AnimatorAsyncExtensions {

Task WaitAnimationComplete(const Ref<Animator>& animator, int layer);
Task WaitAnimationComplete(const Ref<Animator>& animator, int animationName, float progress, int layer);
Task WaitAnimationComplete(const Ref<Animator>& animator, std::string_view animationName, float progress, int layer);

Task WaitAnimationComplete(const Ref<Animator>& animator, CancellationToken cancellationToken, int layer);
Task WaitAnimationComplete(const Ref<Animator>& animator, int animationName, CancellationToken cancellationToken,
                           float progress, int layer);
Task WaitAnimationComplete(const Ref<Animator>& animator, std::string_view animationName,
                           CancellationToken cancellationToken, int layer, float progress);

}
