#pragma once

#include <functional>

#include "platform/async/Tweens.h"
#include "platform/scene/SceneObject.h"

namespace platform {

/// A handle to a running change of one value. It plays whether or not the handle is kept, on an inactive target too,
/// and ends with its target. A task can `co_await` it. Once it has ended, the handle does nothing.
///
///     TweenScale(panel, 1, openDuration).From(0).Eased(openEase).OnComplete(*this, &Menu::OnOpened);
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<TweenState> state) : _state(state) {}

    /// Sets the start value, and shows it at once. Without one the tween starts from what it finds after its delay.
    Tween From(float value) const { return From(Vec3(value)); }
    Tween From(const Vec3& value) const;
    /// The default is OutQuad.
    Tween Eased(Ease ease) const;
    Tween Along(Curve curve) const;
    Tween Delayed(float seconds) const;

    /// `handler` is a method of `owner` or any callable; it is not called if the owner is gone by then.
    Tween OnComplete(auto& owner, auto handler) const {
        if (IsPlaying()) _state->OnCompleted.Subscribe(owner, std::move(handler));
        return *this;
    }

    bool IsPlaying() const { return _state && _state->IsPlaying(); }
    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end, and completes.
    void Complete() const;

private:
    Ref<TweenState> _state;
};

Tween TweenScale(SceneObject& object, const Vec3& to, float seconds);
Tween TweenScale(SceneObject& object, float to, float seconds);
Tween TweenPosition(SceneObject& object, const Vec3& to, float seconds);
Tween TweenLocalPosition(SceneObject& object, const Vec3& to, float seconds);
/// Turns in the world, the short way round.
Tween TweenRotation(SceneObject& object, const Quat& to, float seconds);
/// Any number, such as a fade or a fill. `set` is only called while `target` exists.
Tween TweenValue(WorldMember& target, float from, float to, float seconds, std::function<void(float)> set);

}
