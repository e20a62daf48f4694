/*
 * Builds tweens and adjusts them through their handles. Every kind of value is reduced to a
 * Property, a target Vec4 with a getter and a setter, which Play gives to the world's Tweens to be
 * advanced there. Handles share one TweenState and hold only a Ref to it, so a chained call
 * changes the same tween.
 */
#include "platform/async/Tween.h"

#include "platform/scene/World.h"

namespace platform {
namespace {

Tween Play(WorldMember& target, float seconds, TweenState::Property property) {
    return Tween(target.GetWorld().Get<Tweens>().Add(target, seconds, std::move(property)));
}

template <auto Get, auto Set>
Tween PlayVector(SceneObject& object, const Vec3& to, float seconds) {
    // The lambdas may hold the object by reference because they are run only while the tween
    // plays, which ends with the object. The fourth component is padding, dropped again by the
    // setter.
    return Play(object, seconds,
                {Vec4(to, 0), [&object] { return Vec4((object.*Get)(), 0); },
                 [&object](const Vec4& value) { (object.*Set)(Vec3(value)); }});
}

}

Tween Tween::From(const Vec3& value) const {
    // Setting the start also writes to the target, which may be gone once the tween has ended. The
    // settings below touch only the state, so a state is all they need.
    if (IsPlaying()) _state->StartFrom(Vec4(value, 0));
    return *this;
}

Tween Tween::Eased(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::Along(Curve curve) const {
    if (_state) _state->curve = std::move(curve);
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (_state) _state->delay = seconds;
    return *this;
}

void Tween::Kill() const {
    if (_state) _state->Kill();
}

void Tween::Complete() const {
    // Infinite time outlasts the delay and the duration alike, so the usual last step runs, with
    // its final set and OnCompleted.
    if (IsPlaying()) _state->Advance(kInfinity);
}

Tween TweenScale(SceneObject& object, const Vec3& to, float seconds) {
    return PlayVector<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(object, to, seconds);
}

Tween TweenScale(SceneObject& object, float to, float seconds) { return TweenScale(object, Vec3(to), seconds); }

Tween TweenPosition(SceneObject& object, const Vec3& to, float seconds) {
    return PlayVector<&SceneObject::Position, &SceneObject::SetPosition>(object, to, seconds);
}

Tween TweenLocalPosition(SceneObject& object, const Vec3& to, float seconds) {
    return PlayVector<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, to, seconds);
}

Tween TweenRotation(SceneObject& object, const Quat& to, float seconds) {
    // What is tweened is the share from 0 to 1, not the rotation. The starting rotation is read at
    // the first call, which comes after the delay, and is kept in the lambda for later calls.
    return TweenValue(object, 0, 1, seconds, [&object, to, from = std::optional<Quat>()](float share) mutable {
        if (!from) from = object.Rotation();
        object.SetRotation(glm::slerp(*from, to, share));
    });
}

Tween TweenValue(WorldMember& target, float from, float to, float seconds, std::function<void(float)> set) {
    // One number fills all four components, and only x is read back.
    return Play(target, seconds,
                {Vec4(to), [from] { return Vec4(from); }, [set = std::move(set)](const Vec4& value) { set(value.x); }});
}

}
