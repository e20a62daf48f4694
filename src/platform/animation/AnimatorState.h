#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Schema.h"

namespace platform {

class AnimationClip;
class StateBehaviour;

/// A set of a controller's bool parameters, one bit for each in their order.
using ParameterSet = uint32_t;

/// A way into a state, taken as soon as all its conditions hold.
struct Transition {
    static void Describe(Schema<Transition>& schema);

    // Names stay nodes, so that the controller can point at one that it does not know.
    Node to;
    std::vector<Node> when;
    std::vector<Node> unless;
    std::optional<float> exitTime;  // fraction of the clip, or of a lap, to play first
    float fade = 0.15F;             // seconds

    // Worked out by the controller.
    size_t target = 0;
    ParameterSet mustBeTrue = 0;
    ParameterSet mustBeFalse = 0;
};

/// A clip, and the ways on from it.
struct AnimatorState {
    static void Describe(Schema<AnimatorState>& schema);

    std::string name;
    const AnimationClip* clip = nullptr;
    float speed = 1;
    /// The ground that one lap of the clip covers at scale 1. Where it is given, the clip keeps pace with the object.
    std::optional<float> stride;
    std::vector<Transition> transitions;  // the first that holds is taken
    std::vector<const StateBehaviour*> behaviours;

    // Worked out by the controller.
    int shortNameHash = 0;
    int fullPathHash = 0;
};

}
