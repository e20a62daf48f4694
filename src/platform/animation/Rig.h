#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/Track.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace platform {

class AnimationClip;
class Playback;
class SceneObject;

/// The objects of one model that its clips move, each with the placement that it had when it was bound.
class Rig {
public:
    /// Finds the clip's targets at and below `root`. The model may lack some, as not every biped has a tail.
    void Bind(const AnimationClip& clip, SceneObject& root);

    /// Adds the pose of a bound clip to the one being mixed.
    void Mix(const Playback& playback, float weight);
    /// Places the objects and starts a new mix. Of position, rotation and scale it writes only what some clip moves.
    void Apply(float distanceScale = 1);

private:
    struct Bone {
        std::string_view name;
        Ref<SceneObject> object;
        Transform rest;
        PoseOffset offset{};
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    struct Binding {
        const AnimationClip* clip;
        std::vector<size_t> boneOfTrack;
    };

    size_t BoneFor(const Track& track, SceneObject& root);

    std::vector<Bone> _bones;
    std::vector<Binding> _bindings;
};

}
