/*
 * Holds references to players and animators that register themselves, and advances those that are
 * running. Dead references are cleared out at each normal update; the other loops just skip them.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"

namespace platform {

void Animation::Add(Animator& animator) { _animators.emplace_back(animator); }
void Animation::Add(ClipPlayer& player) { _clipPlayers.emplace_back(player); }

template <class Player>
void Animation::AdvanceAll(std::vector<Ref<Player>>& players, float seconds) {
    std::erase_if(players, [](const Ref<Player>& player) { return !player; });
    // By index, because an event may create more of them. Those wait for the next frame.
    for (size_t i = 0, count = players.size(); i < count; ++i) {
        // A plain pointer, because an event raised inside Advance may grow the list and move its
        // elements.
        Player* player = players[i].Get();
        if (player != nullptr && player->IsRunning()) player->Advance(seconds);
    }
}

void Animation::Update(float seconds) {
    AdvanceAll(_clipPlayers, seconds);
    AdvanceAll(_animators, seconds);
}

void Animation::UpdatePaused(float seconds) {
    // Walks a copy, since a player added during Advance could invalidate the iterators of the list
    // itself.
    for (const Ref<ClipPlayer>& player : std::vector(_clipPlayers)) {
        if (player && player->playsWhilePaused && player->IsRunning()) player->Advance(seconds);
    }
}

void Animation::PoseForDrawing() {
    for (const Ref<Animator>& animator : _animators) {
        if (animator) animator->Pose();
    }
}

}
