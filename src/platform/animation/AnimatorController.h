#pragma once

#include <string>
#include <vector>

#include "platform/animation/AnimatorState.h"
#include "platform/assets/Asset.h"

namespace platform {

class Playback;

/// A state machine over clips, steered by bool parameters. It starts in its first state.
class AnimatorController final : public Asset {
public:
    static void Describe(Schema<AnimatorController>& schema);

    const std::vector<AnimatorState>& States() const { return states; }
    /// Null if there is none of that name.
    const AnimatorState* FindState(int nameHash) const;
    /// The set that holds only this parameter; empty if there is none of that name.
    ParameterSet FindParameter(int nameHash) const;

    /// The transition to take out of `state` now, or null.
    const Transition* DueTransition(const AnimatorState& state, const Playback& playback, ParameterSet values) const;

private:
    void ResolveNames();
    void Resolve(Transition& transition) const;
    size_t ResolveState(const Node& name) const;
    ParameterSet ResolveParameters(const std::vector<Node>& names) const;

    std::vector<std::string> parameters;
    std::vector<AnimatorState> states;
    std::vector<Transition> anyState;  // tried first; one that leads to the present state overrules those after it

    std::vector<int> _parameterHashes;
};

}
