#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <limits>

#include "platform/animation/Playback.h"
#include "platform/animation/StateBehaviour.h"

namespace platform {

// Loads a state machine from content and answers which transition is due. Once the fields are
// read, ResolveNames turns names into hashes, state indices and parameter bits, so that lookups
// during play compare numbers instead of strings. Bit i of a ParameterSet stands for
// `parameters[i]`, and a transition's `target` is an index into `states`, so neither list may
// change its order after that.
void AnimatorController::Describe(Schema<AnimatorController>& schema) {
    schema.Field("parameters", &AnimatorController::parameters);
    schema.Field("states", &AnimatorController::states).NotEmpty();
    schema.Field("anyState", &AnimatorController::anyState);
    schema.Check([](const AnimatorController& controller) -> std::string {
        // Each parameter takes one bit of a 32-bit set; a 33rd would need a shift by 32, which is
        // undefined for that type.
        if (controller.parameters.size() > std::numeric_limits<ParameterSet>::digits) return "too many parameters";
        for (const AnimatorState& state : controller.states) {
            // FindState stops at the first match, so a second state of the same name could not be
            // found.
            if (std::ranges::count(controller.states, state.name, &AnimatorState::name) == 1) continue;
            return "two states are named '" + state.name + "'";
        }
        return {};
    });
    schema.AfterLoading(&AnimatorController::ResolveNames);
}

const AnimatorState* AnimatorController::FindState(int nameHash) const {
    const auto found = std::ranges::find(states, nameHash, &AnimatorState::shortNameHash);
    return found != states.end() ? &*found : nullptr;
}

// `_parameterHashes` has the order of `parameters`, so the position found is the bit: the third
// parameter gives 1 << 2 = 4.
ParameterSet AnimatorController::FindParameter(int nameHash) const {
    const auto found = std::ranges::find(_parameterHashes, nameHash);
    return found != _parameterHashes.end() ? ParameterSet{1} << (found - _parameterHashes.begin()) : 0;
}

const Transition* AnimatorController::DueTransition(const AnimatorState& state, const Playback& playback,
                                                    ParameterSet values) const {
    const auto isDue = [&](const Transition& transition) {
        // With `mustBeTrue` 0b011 and values 0b101 the overlap is 0b001, so the transition has to
        // wait. A mask of 0 lets any values pass.
        return (values & transition.mustBeTrue) == transition.mustBeTrue && (values & transition.mustBeFalse) == 0 &&
               (!transition.exitTime || playback.HasReached(*transition.exitTime));
    };
    const auto general = std::ranges::find_if(anyState, isDue);
    // Compares addresses, so `state` must be an element of `states` and not a copy. Without this
    // test, an `anyState` transition whose conditions still hold would be returned again and again
    // in its own target.
    if (general != anyState.end() && &states[general->target] != &state) return &*general;
    const auto own = std::ranges::find_if(state.transitions, isDue);
    return own != state.transitions.end() ? &*own : nullptr;
}

void AnimatorController::ResolveNames() {
    for (const std::string& name : parameters) _parameterHashes.push_back(StringToHash(name));
    for (AnimatorState& state : states) {
        state.shortNameHash = StringToHash(state.name);
        state.fullPathHash = StringToHash(Name() + '.' + state.name);
    }

    // Gathers problems across transitions and behaviours, so that one load can report several.
    ContentError problems;
    const auto resolveAll = [&](std::vector<Transition>& transitions) {
        for (Transition& transition : transitions) problems.Collect([&] { Resolve(transition); });
    };
    for (AnimatorState& state : states) {
        resolveAll(state.transitions);
        for (const StateBehaviour* behaviour : state.behaviours) {
            // Only the check matters here; the index is dropped.
            for (const Node& name : behaviour->NamedStates()) problems.Collect([&] { ResolveState(name); });
        }
    }
    resolveAll(anyState);
    problems.ThrowIfAny();
}

void AnimatorController::Resolve(Transition& transition) const {
    transition.target = ResolveState(transition.to);
    transition.mustBeTrue = ResolveParameters(transition.when);
    transition.mustBeFalse = ResolveParameters(transition.unless);
}

// The names are listed in the order of `states`, so the choice is also the index.
size_t AnimatorController::ResolveState(const Node& name) const {
    EnumNames known;
    for (const AnimatorState& state : states) known.push_back(state.name);
    return ReadChoice(name, known);
}

// An empty list gives 0, which puts no condition on the transition.
ParameterSet AnimatorController::ResolveParameters(const std::vector<Node>& names) const {
    const EnumNames known(parameters.begin(), parameters.end());
    ParameterSet set = 0;
    for (const Node& name : names) set |= ParameterSet{1} << ReadChoice(name, known);
    return set;
}

}
