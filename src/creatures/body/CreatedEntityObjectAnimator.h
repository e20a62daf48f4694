#pragma once

#include "Prelude.h"
#include "model/IDraggable.h"

namespace platform {
class Animator;
class RigidBody;
}

namespace creatures {

class CalmarDamageAnimations;
class CreatedEntityObjectAttack;
class CreatedEntityObjectMovement;
class CreatedObjectHealth;
class RagdollOperations;

/// Tells a creature's animator what the creature is doing. At death it throws the body as a ragdoll, and some seconds
/// later shrinks and destroys it.
///
/// It can be carried as a frozen ragdoll, but the player's tools find the CreatedObject before it.
class CreatedEntityObjectAnimator final : public Component, public model::IDraggable {
public:
    /// The last two may be null.
    void SetUpAnimator(Animator& animator, RagdollOperations* ragdollOperations,
                       CalmarDamageAnimations* calmarDamageAnimations);

    /// The heading, on the level.
    Vec3 GetDirection() const;

    /// Whether death turns its body into a ragdoll, which falls away from the root; without one the root is the body.
    bool HasRagdoll() const { return static_cast<bool>(_ragdollOperations); }

    void OnDragStart(SceneObject& parent) override;
    void OnDragEnd() override;
    SceneObject& GetDraggableTransform() override { return Object(); }
    bool IsDragging() const override { return _isDragging; }
    model::CreatedObjectType GetType() const override { return model::CreatedObjectType::Entity; }
    model::CreatedObject* GetObject() override { return nullptr; }

private:
    void OnCreate() override;
    void OnFrame() override { UpdateAnimator(); }

    void UpdateAnimator();
    void OnDead();
    Task RemoveBody();

    // The impulse that each bone gets at death, both upwards and backwards.
    const float _minForce = 15;
    const float _maxForce = 25;
    float _force = _minForce;

    Ref<Animator> _animator;
    Ref<CreatedEntityObjectMovement> _movement;
    Ref<CreatedObjectHealth> _health;
    Ref<CreatedEntityObjectAttack> _attack;
    Ref<CalmarDamageAnimations> _calmarDamageAnimations;
    Ref<RagdollOperations> _ragdollOperations;
    Ref<RigidBody> _rigidbody;
    Ref<Collider> _collider;
    bool _isDragging = false;
};

}
