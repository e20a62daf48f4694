#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace platform {

void Read(const Node& node, std::vector<ClipEvent>& events, const Reading&) {
    for (const auto& [time, action] : node.Entries()) events.push_back({ReadClipTime(time), action.Text()});
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
}

void AnimationClip::Describe(Schema<AnimationClip>& schema) {
    schema.Field("length", &AnimationClip::length).Required().AtLeast(0.01);
    schema.Field("loop", &AnimationClip::loop);
    schema.Field("tracks", &AnimationClip::tracks);
    schema.Field("events", &AnimationClip::events);
    schema.AfterLoading(&AnimationClip::CloseLoops);
}

void AnimationClip::CloseLoops() {
    if (!loop) return;
    for (Track& track : tracks) track.CloseLoop();
}

}
