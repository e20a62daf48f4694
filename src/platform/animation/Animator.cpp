/*
 * Keeps a short stack of states, the present one last, and blends them into one pose. Advance
 * starts the first state if need be, takes at most one change, moves every playback on, drops what
 * is fully covered and raises the present state's events. SetBool and CrossFade only leave word
 * for the next Advance. Pose does the blending, and only if something has advanced since the last
 * time.
 */
#include "platform/animation/Animator.h"

#include <stdexcept>
#include <utility>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

/// States that change faster than they fade would pile up; the oldest, by then the faintest, gives way.
constexpr size_t kMostShowing = 4;

constexpr float kSlowestPace = 0.2F;  // times the clip's own rate
constexpr float kFastestPace = 4;
/// Seconds over which the pace is averaged, since a body moves in physics steps and not in every frame.
constexpr float kPaceSmoothing = 0.08F;

void RequireLayer(int layer) {
    if (layer != 0) throw std::out_of_range("an animator has only layer 0");
}

}

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("controller", &Animator::controller).Required();
    schema.Field("proportion", &Animator::proportion).Above(0);
    schema.Field("alwaysPose", &Animator::alwaysPose);
    schema.Check([](const Animator& animator) {
        for (const AnimatorState& state : animator.controller->States()) {
            if (std::string problem = state.clip->ProblemWithEvents(animator.Object()); !problem.empty())
                return problem;
        }
        return std::string();
    });
}

void Animator::OnCreate() { GetWorld().Get<Animation>().Add(*this); }

/// The rest pose is taken here and not at creation, so that whoever builds a model may still size and place its parts.
void Animator::Begin() {
    // All clips are bound before anything is mixed, while the model still stands in its rest pose.
    for (const AnimatorState& state : Controller().States()) _rig.Bind(*state.clip, Object());
    // A fade of 0 makes the first state opaque at once.
    Enter({&controller->States().front(), 0});
}

void Animator::OnDisable() { Pose(); }

void Animator::SetBool(int nameHash, bool value) {
    const ParameterSet parameter = Controller().FindParameter(nameHash);
    // Only the stored bits change here. Transitions are weighed against them in the next Advance.
    _values = value ? _values | parameter : _values & ~parameter;
}

bool Animator::GetBool(std::string_view name) const {
    return (_values & Controller().FindParameter(StringToHash(name))) != 0;
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer) {
    RequireLayer(layer);
    const AnimatorState* state = Controller().FindState(stateHash);
    if (state == nullptr) throw std::invalid_argument("the animator has no state to cross-fade to by that name");
    const AnimatorState& present = _showing.empty() ? controller->States().front() : *_showing.back().state;
    // The fraction becomes seconds at the present state's speed: 0.5 of a 3 second clip at speed
    // 1.5 gives a fade of 1 second.
    _requested = {state, normalizedDuration * present.clip->length / present.speed};
}

StateInfo Animator::GetCurrentStateInfo(int layer) const {
    RequireLayer(layer);
    const AnimatorState& state = _showing.empty() ? Controller().States().front() : *_showing.back().state;
    // Before the first update this reports the first state at time 0, so callers need not wait for
    // it.
    return {state.shortNameHash, state.fullPathHash, _showing.empty() ? 0 : _showing.back().playback.NormalizedTime()};
}

void Animator::Pose() {
    // Only Advance sets the flag, so repeated calls cost nothing and _showing has at least one
    // entry below.
    if (!std::exchange(_poseIsStale, false)) return;
    float uncovered = 1;
    for (size_t i = _showing.size(); i-- > 0;) {
        // Goes from the newest down, each state taking its share of what those above leave free.
        // With opacities of 0.4 for the newest and 0.5 for the next, the weights are 0.4 and 0.3,
        // and the oldest takes the remaining 0.3, so they add up to 1.
        const float weight = i > 0 ? uncovered * _showing[i].Opacity() : uncovered;
        _rig.Mix(_showing[i].playback, weight);
        uncovered -= weight;
    }
    _rig.Apply(proportion);
}

void Animator::Advance(float seconds) {
    if (_showing.empty()) Begin();
    if (const auto change = TakeChange()) Enter(*change);

    if (_showing.back().state->stride) KeepPace(_showing.back(), seconds);
    for (Showing& showing : _showing) {
        showing.age += seconds;
        showing.playback.Advance(seconds * showing.rate);
    }
    // Once the second state is opaque, nothing of the oldest shows. Opacity returns exactly 1 when
    // a fade is over, so the comparison is sound, and the present state is never dropped.
    while (_showing.size() > kMostShowing || (_showing.size() > 1 && _showing[1].Opacity() == 1)) {
        _showing.erase(_showing.begin());
    }
    _poseIsStale = true;
    if (alwaysPose) Pose();
    // Events come last, so with alwaysPose their handlers find the limbs already in place. States
    // that are fading out raise none.
    _showing.back().playback.RaiseEvents(*this);
}

std::optional<Animator::Change> Animator::TakeChange() {
    // A request goes before any transition that is due. It is emptied before Enter runs, so a
    // CrossFade made by a behaviour there is kept for the next update.
    if (_requested) return std::exchange(_requested, std::nullopt);
    const Transition* due = controller->DueTransition(*_showing.back().state, _showing.back().playback, _values);
    if (due == nullptr) return std::nullopt;
    return Change{&controller->States()[due->target], due->fade};
}

void Animator::Enter(const Change& change) {
    if (!_showing.empty()) {
        // The exit calls run before the new state is pushed and the enter calls after it, so each
        // behaviour gets the info of its own state.
        for (const StateBehaviour* behaviour : _showing.back().state->behaviours) {
            Object().Guard([&] { behaviour->OnStateExit(*this, GetCurrentStateInfo(), 0); });
        }
    }
    _showing.push_back({change.state, Playback(*change.state->clip), change.state->speed, change.fade});
    // Measured afresh, or the way covered during earlier states would count as one great stride.
    _lastPosition = Object().Position();
    for (const StateBehaviour* behaviour : change.state->behaviours) {
        Object().Guard([&] { behaviour->OnStateEnter(*this, GetCurrentStateInfo(), 0); });
    }
}

void Animator::KeepPace(Showing& showing, float seconds) {
    const Transform& placed = Object().WorldTransform();
    const float covered = glm::length(Flattened(placed.position - std::exchange(_lastPosition, placed.position)));
    const float stride = *showing.state->stride * proportion * std::max(placed.scale.y, kSmallestScale);
    // Covering 0.1 units in 0.05 seconds, with a stride of 2 and a clip of 1 second, gives a rate
    // of 1.
    const float rate = covered / stride * showing.state->clip->length / seconds;
    // A step of zero seconds divides by zero; the old rate then stays.
    if (!std::isfinite(rate)) return;
    // At 0.02 seconds the weight is 0.02 / 0.1, so a rate of 1 heading for 2 becomes 1.2.
    const float smoothed = glm::mix(showing.rate, rate, seconds / (seconds + kPaceSmoothing));
    showing.rate = glm::clamp(smoothed, kSlowestPace, kFastestPace);
}

const AnimatorController& Animator::Controller() const {
    // Begin passes through here before anything else in the first Advance, so the code after it
    // can use the pointer directly.
    if (controller == nullptr) throw std::logic_error("the animator has no controller");
    return *controller;
}

}
