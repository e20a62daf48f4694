/*
 * Six overloads lead to one coroutine, WaitAnimationCore, which waits until a condition on the
 * layer's current state holds. Each overload tests its Ref before following it, turns a name into
 * a hash, and fills in what the caller left out: any state, played through once, or an empty
 * token.
 */
#include "utilities/animators/AnimatorAsyncExtensions.h"

#include <stdexcept>

namespace utilities::AnimatorAsyncExtensions {
namespace {

// Shares the int range with the name hashes, so a caller who passes -1 as a hash waits for any
// state.
constexpr int kAnyState = -1;
constexpr float kPlayedThrough = 1;

Task MissingAnimator() {
    // The error travels inside the task and is not thrown at the call itself.
    return Task::Failed(std::make_exception_ptr(std::invalid_argument("missing argument: animator")));
}

/// The animator owns the task, so its destruction cancels the wait whatever the token, rather than leaving it to read
/// a destroyed animator.
Task WaitAnimationCore(Animator& animator, int animationName, float progress, int layer,
                       CancellationToken cancellationToken = {}) {
    // Tested once, before the wait begins; the condition below does not look at it again.
    if (!animator.IsEnabled()) co_return;
    const auto hasPlayed = [&] {
        // Read anew at each check, so with kAnyState the progress is that of whichever state the
        // layer is in by then. A progress of 0.5 is met halfway through the clip.
        const StateInfo state = animator.GetCurrentStateInfo(layer);
        return (animationName == kAnyState || animationName == state.shortNameHash) && state.normalizedTime >= progress;
    };
    auto wait = Until(hasPlayed, cancellationToken);
    co_await wait;
}

}

Task WaitAnimationComplete(const Ref<Animator>& animator, int layer) {
    return !animator ? MissingAnimator() : WaitAnimationCore(*animator, kAnyState, kPlayedThrough, layer);
}

Task WaitAnimationComplete(const Ref<Animator>& animator, int animationName, float progress, int layer) {
    return !animator ? MissingAnimator() : WaitAnimationCore(*animator, animationName, progress, layer);
}

Task WaitAnimationComplete(const Ref<Animator>& animator, std::string_view animationName, float progress, int layer) {
    return !animator ? MissingAnimator() : WaitAnimationCore(*animator, StringToHash(animationName), progress, layer);
}

Task WaitAnimationComplete(const Ref<Animator>& animator, CancellationToken cancellationToken, int layer) {
    return !animator ? MissingAnimator()
                     : WaitAnimationCore(*animator, kAnyState, kPlayedThrough, layer, cancellationToken);
}

Task WaitAnimationComplete(const Ref<Animator>& animator, int animationName, CancellationToken cancellationToken,
                           float progress, int layer) {
    return !animator ? MissingAnimator()
                     : WaitAnimationCore(*animator, animationName, progress, layer, cancellationToken);
}

// Here layer comes before progress, the other way round from the overload that takes a hash. The
// two types convert into each other, so swapped arguments can still compile.
Task WaitAnimationComplete(const Ref<Animator>& animator, std::string_view animationName,
                           CancellationToken cancellationToken, int layer, float progress) {
    return !animator ? MissingAnimator()
                     : WaitAnimationCore(*animator, StringToHash(animationName), progress, layer, cancellationToken);
}

}
