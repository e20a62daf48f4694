#pragma once

#include <cstddef>

namespace platform {

class AnimationClip;
class Component;

/// One run through a clip: how far it has come, and which of its events have been raised.
class Playback {
public:
    /// `start` is a fraction of the clip. The events before it are left out.
    explicit Playback(const AnimationClip& clip, float start = 0);

    const AnimationClip& Clip() const { return *_clip; }
    /// In lengths of the clip. It counts on past 1, whether the clip loops or not.
    float NormalizedTime() const { return static_cast<float>(_time); }
    /// The moment of the clip to show, from 0 to 1.
    float Phase() const;
    /// Whether the present lap has reached this fraction of the clip, or the last advance finished a lap.
    bool HasReached(float fraction) const;

    void Advance(float seconds);
    /// Calls the actions that have come due on the object of `player`, for as long as that one keeps running.
    void RaiseEvents(Component& player);

private:
    const AnimationClip* _clip;
    double _time;
    double _previousTime;
    size_t _eventsRaised;  // over all laps
};

}
