#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

/// Game time, in seconds.
class Clock {
public:
    static constexpr float kPhysicsStep = 0.02F;
    /// A longer frame counts as this long: it slows the game, and never piles up physics steps.
    static constexpr float kLongestFrame = 0.1F;

    /// How fast game time runs; 0 pauses it.
    float TimeScale = 1;

    /// The length of this frame, or of the physics step while one runs.
    float Delta() const { return _inPhysicsStep ? kPhysicsStep : _delta; }
    float UnscaledDelta() const { return _unscaledDelta; }
    double Now() const { return _now; }
    double UnscaledNow() const { return _unscaledNow; }
    uint64_t Frame() const { return _frame; }
    /// How far this frame lies past the last physics step, in 0..1 of a step.
    float StepBlend() const { return std::clamp(_unsimulated / kPhysicsStep, 0.0F, 1.0F); }

    void BeginFrame(float seconds) {
        ++_frame;
        _unscaledDelta = std::clamp(seconds, 0.0F, kLongestFrame);
        _delta = _unscaledDelta * TimeScale;
        _unscaledNow += _unscaledDelta;
        _now += _delta;
        _unsimulated += _delta;
    }

    /// True, and a step begins, for as long as physics is behind the frame.
    bool NextPhysicsStep() {
        constexpr float kRoundingSlack = 1e-6F;
        _inPhysicsStep = _unsimulated >= kPhysicsStep - kRoundingSlack;
        if (_inPhysicsStep) _unsimulated -= kPhysicsStep;
        return _inPhysicsStep;
    }

private:
    uint64_t _frame = 0;
    double _now = 0;
    double _unscaledNow = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    float _unsimulated = 0;
    bool _inPhysicsStep = false;
};

}
