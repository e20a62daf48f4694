/*
 * Counts time in clip lengths and derives from it the moment to show, whether an exit time has
 * passed and which events are due. RaiseEvents goes by the time that Advance has set.
 */
#include "platform/animation/Playback.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

namespace platform {

// Needs the events sorted by time. With events at 0.2, 0.5 and 0.8, a start of 0.5 counts one as
// raised, and the one at 0.5 is still to come.
Playback::Playback(const AnimationClip& clip, float start)
    : _clip(&clip),
      _time(start),
      _previousTime(start),
      _eventsRaised(std::ranges::lower_bound(clip.events, start, {}, &ClipEvent::time) - clip.events.begin()) {}

float Playback::Phase() const {
    return static_cast<float>(_clip->loop ? _time - std::floor(_time) : std::min(_time, 1.0));
}

bool Playback::HasReached(float fraction) const {
    // Going from 0.9 to 1.05 leaves a looping phase of 0.05, yet the change of lap lets an exit
    // time of 0.95 count as reached.
    return Phase() >= fraction || std::floor(_time) > std::floor(_previousTime);
}

void Playback::Advance(float seconds) {
    _previousTime = _time;
    _time += seconds / _clip->length;
}

void Playback::RaiseEvents(Component& player) {
    while (!_clip->events.empty() && player.IsRunning()) {
        // With 3 events, a count of 4 means lap 1 and event 1; if its time is 0.5, it is due at
        // 1.5.
        const size_t lap = _eventsRaised / _clip->events.size();
        const ClipEvent& event = _clip->events[_eventsRaised % _clip->events.size()];
        if ((lap > 0 && !_clip->loop) || static_cast<double>(lap) + event.time > _time) return;
        // Counted before the action runs, so that a call back into here does not raise it again.
        ++_eventsRaised;
        player.Object().CallAction(event.action);
    }
}

}
