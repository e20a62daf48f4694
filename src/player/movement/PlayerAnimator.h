/*
 * Declares a component that follows the movement component on its own object and remembers which
 * animator state it last asked for.
 */
#pragma once

#include "Prelude.h"

namespace platform {
class Animator;
}

namespace player {

class PlayerMovement;

/// Fades the player's animator between standing and walking.
class PlayerAnimator final : public Component {
public:
    static void Describe(Schema<PlayerAnimator>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Animator> _animator;
    Ref<PlayerMovement> _playerMovement;
    // Hash of the state last faded to, 0 before the first fade.
    int _currentState = 0;
};

}
