#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorState.h"
#include "platform/animation/Playback.h"
#include "platform/animation/Rig.h"
#include "platform/animation/StateInfo.h"
#include "platform/scene/Component.h"

namespace platform {

class AnimatorController;

/// Runs a controller's state machine on the model at and below its object. Switched off, it leaves the model as it
/// stands; switched on again, it goes on from there.
///
/// States and events advance every frame, but the model is posed only when that matters: before it is drawn, and when
/// the animator is switched off. Animators have one layer, number 0.
class Animator final : public BuiltInComponent {
public:
    static void Describe(Schema<Animator>& schema);

    /// A parameter that the controller does not have is always false. Names are hashed by `StringToHash`.
    void SetBool(int nameHash, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(std::string_view name) const;

    /// At its next update, fades into the start of a state over a fraction of the present state's length.
    /// Throws if there is no such state.
    void CrossFade(int stateHash, float normalizedDuration, int layer = 0);
    /// During a fade, the state that it leads to.
    StateInfo GetCurrentStateInfo(int layer = 0) const;

    /// Brings the model up to date, for code that reads where a limb is.
    void Pose();

private:
    friend class Animation;

    /// A state that shows: the present one, or one that is still fading out beneath it.
    struct Showing {
        const AnimatorState* state;
        Playback playback;
        float rate;
        float fadeLength;  // seconds
        float age = 0;

        float Opacity() const { return age < fadeLength ? glm::smoothstep(0.0F, fadeLength, age) : 1; }
    };

    struct Change {
        const AnimatorState* state;
        float fade;  // seconds
    };

    void OnCreate() override;
    void OnDisable() override;

    void Advance(float seconds);
    std::optional<Change> TakeChange();
    void Begin();
    void Enter(const Change& change);
    void KeepPace(Showing& showing, float seconds);
    const AnimatorController& Controller() const;

    const AnimatorController* controller = nullptr;
    float proportion = 1;     // this model's leg length over the one its clips were made for; scales strides and moves
    bool alwaysPose = false;  // for a model whose moving parts carry colliders, muzzles or seats

    Rig _rig;
    std::vector<Showing> _showing;  // oldest first; empty until the first update
    std::optional<Change> _requested;
    ParameterSet _values = 0;
    Vec3 _lastPosition{0};
    bool _poseIsStale = false;
};

}
