#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/async/Ease.h"
#include "platform/core/Event.h"

namespace platform {

/// One tween. Game code holds it through a Tween.
class TweenState final : public Referable {
public:
    struct Property {
        Vec4 to;
        std::function<Vec4()> get;
        std::function<void(const Vec4&)> set;
    };

    TweenState(const Referable& target, float seconds, Property property)
        : _target(target.GetLifetime()), _seconds(seconds), _property(std::move(property)) {}

    Event<> OnCompleted;
    Ease ease = Ease::OutQuad;
    Curve curve;  // in place of the ease, if it has keys
    float delay = 0;

    bool IsPlaying() const { return _target.IsAlive(); }
    void Kill() { _target = {}; }
    void StartFrom(const Vec4& value);
    void Advance(float seconds);

private:
    Lifetime _target;  // emptied when the tween ends
    float _seconds;
    float _elapsed = 0;
    Property _property;
    std::optional<Vec4> _from;
};

/// Plays all tweens, oldest first, so that of two on one value the later one shows.
class Tweens {
public:
    TweenState& Add(const Referable& target, float seconds, TweenState::Property property);
    void Update(float seconds);
    size_t Count() const { return _tweens.size(); }

private:
    std::vector<std::unique_ptr<TweenState>> _tweens;
};

}
