#pragma once

#include <optional>

#include "platform/animation/Playback.h"
#include "platform/animation/Rig.h"
#include "platform/scene/Component.h"

namespace platform {

/// Plays one clip: a windmill's sails, a button that wiggles. It moves its objects every frame, drawn or not.
class ClipPlayer final : public BuiltInComponent {
public:
    static void Describe(Schema<ClipPlayer>& schema);

    /// A clip that does not loop stops by itself, on its last pose.
    bool IsPlaying() const { return _isPlaying; }
    /// From the start, unless it is playing already.
    void Play();
    /// Puts what it was moving back to rest.
    void Stop();

private:
    friend class Animation;

    void OnCreate() override;
    void OnEnable() override;
    void Advance(float seconds);

    const AnimationClip* clip = nullptr;
    bool playOnEnable = true;
    bool playsWhilePaused = false;  // for what is shown over the paused game
    float speed = 1;
    float startAt = 0;  // fraction of the clip, so that copies need not move in step

    Rig _rig;
    std::optional<Playback> _playback;
    bool _isPlaying = false;
};

}
