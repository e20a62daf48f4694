/*
 * Registers the animation types that content can name. States, transitions and tracks are absent,
 * being read as parts of these.
 */
#include "platform/animation/Types.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/assets/TypeRegistry.h"

namespace platform {

void AddAnimationTypes(TypeRegistry& types) { types.Add<AnimationClip, Animator, AnimatorController, ClipPlayer>(); }

}
