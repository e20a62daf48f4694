/*
 * Advances the tweens once per update and drops the ended ones. Tweens owns the states; a state
 * counts as playing while its target's Lifetime is alive, so Kill just empties that.
 */
#include "platform/async/Tweens.h"

#include "platform/core/Log.h"

namespace platform {

void TweenState::StartFrom(const Vec4& value) {
    _from = value;
    _property.set(value);
}

void TweenState::Advance(float seconds) {
    constexpr float kRoundingSlack = 1e-5F;
    _elapsed += seconds;
    const float played = _elapsed - delay;
    if (played < 0) return;

    if (!_from) _from = _property.get();
    // A duration of 0 ends here at once, before it could be divided by. With a delay of 0.5 and a
    // duration of 2, an elapsed time of 1 gives a progress of 0.25.
    const bool ends = played >= _seconds - kRoundingSlack;
    const float progress = ends ? 1 : played / _seconds;
    const float share = curve.keys.empty() ? Evaluate(ease, progress) : curve.Evaluate(progress);
    // Ended before the callbacks run, so that a Complete called from one of them does not come
    // back in here.
    if (ends) Kill();
    _property.set(glm::mix(*_from, _property.to, share));
    if (ends) OnCompleted.Raise();
}

TweenState& Tweens::Add(const Referable& target, float seconds, TweenState::Property property) {
    return *_tweens.emplace_back(std::make_unique<TweenState>(target, seconds, std::move(property)));
}

void Tweens::Update(float seconds) {
    // Callbacks may add tweens. Those wait for the next update, and since each state has its own
    // allocation, the reference survives growth of the list.
    for (size_t index = 0, count = _tweens.size(); index < count; ++index) {
        TweenState& tween = *_tweens[index];
        try {
            if (tween.IsPlaying()) tween.Advance(seconds);
        } catch (const std::exception& error) {
            tween.Kill();
            LogError("a tween failed: {}", error.what());
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsPlaying(); });
}

}
