/*
 * Loads a clip's events and tracks, and checks that its events can be answered. Events are sorted
 * as they are read, and loops are closed once loading is done, when both the loop flag and the
 * tracks are known.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace platform {
namespace {

bool HasAction(const SceneObject& object, std::string_view action) {
    // Only components on the object itself count, not those on its children.
    return std::ranges::any_of(object.GetComponents<Component>(), [action](const Component* component) {
        return std::ranges::count(component->Type().GetSchema().CallNames(TypeSchema::CallKind::Action), action) > 0;
    });
}

}

void Read(const Node& node, std::vector<ClipEvent>& events, const Reading&) {
    for (const auto& [time, action] : node.Entries()) events.push_back({ReadClipTime(time), action.Text()});
    // The sort is stable, so events at the same time keep the order in which the content lists
    // them.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
}

void AnimationClip::Describe(Schema<AnimationClip>& schema) {
    schema.Field("length", &AnimationClip::length).Required().AtLeast(0.01);
    schema.Field("loop", &AnimationClip::loop);
    schema.Field("tracks", &AnimationClip::tracks);
    schema.Field("events", &AnimationClip::events);
    schema.AfterLoading(&AnimationClip::CloseLoops);
}

std::string AnimationClip::ProblemWithEvents(const SceneObject& animated) const {
    for (const ClipEvent& event : events) {
        if (HasAction(animated, event.action)) continue;
        // Stops at the first event without a listener, so further ones show up only when this one
        // is mended.
        return "a clip calls '" + event.action + "', which is no action of " + animated.Name;
    }
    return {};
}

void AnimationClip::CloseLoops() {
    if (!loop) return;
    for (Track& track : tracks) track.CloseLoop();
}

}
