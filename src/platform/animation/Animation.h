#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace platform {

class Animator;
class ClipPlayer;

/// Advances a world's clip players and then its animators, each in the order of their creation.
class Animation {
public:
    void Update(float seconds);
    /// In its place while the game is paused: advances only the clips that play on.
    void UpdatePaused(float seconds);
    /// Poses the animators' models. A frame that is not drawn does without.
    void PoseForDrawing();

private:
    friend class Animator;
    friend class ClipPlayer;

    void Add(Animator& animator);
    void Add(ClipPlayer& player);

    template <class Player>
    static void AdvanceAll(std::vector<Ref<Player>>& players, float seconds);

    std::vector<Ref<Animator>> _animators;
    std::vector<Ref<ClipPlayer>> _clipPlayers;
};

}
