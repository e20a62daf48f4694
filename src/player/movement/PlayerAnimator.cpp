/*
 * Each frame turns the movement component's moving flag into one of two animator states, and
 * starts a cross-fade when the wanted state differs from the last one asked for.
 */
#include "player/movement/PlayerAnimator.h"

#include "platform/animation/Animator.h"
#include "player/movement/PlayerMovement.h"

namespace player {
namespace {

constexpr int kIdle = StringToHash("PlayerIdle");
constexpr int kWalk = StringToHash("PlayerWalk");
constexpr float kFade = 0.1F;  // of the length of the state that is left

}

void PlayerAnimator::Describe(Schema<PlayerAnimator>& schema) { schema.Needs<Animator>(); }

void PlayerAnimator::OnCreate() {
    _animator = Require<Animator>();
    _playerMovement = GetComponent<PlayerMovement>();
}

void PlayerAnimator::OnFrame() {
    // Movement is optional here: without it the animator is left alone.
    if (!_playerMovement) return;
    const int wanted = _playerMovement->IsMove() ? kWalk : kIdle;
    // Without this the fade would start afresh every frame.
    if (wanted == _currentState) return;
    _animator->CrossFade(wanted, kFade);
    _currentState = wanted;
}

}
