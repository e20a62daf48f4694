#pragma once

#include <string>
#include <vector>

#include "platform/animation/Track.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Schema.h"

namespace platform {

class SceneObject;

/// A moment at which a clip calls an action of the components on the animated object.
struct ClipEvent {
    float time = 0;  // fraction of the clip
    std::string action;
};

/// A map from times to action names.
void Read(const Node& node, std::vector<ClipEvent>& events, const Reading& reading);

/// Keyframes that move named objects away from their rest pose, so that models of any proportions can share them.
class AnimationClip final : public Asset {
public:
    static void Describe(Schema<AnimationClip>& schema);

    /// Names the first event for which no component of `animated` has an action; empty if all are heard.
    std::string ProblemWithEvents(const SceneObject& animated) const;

    float length = 1;  // seconds
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  // in rising time

private:
    void CloseLoops();
};

}
