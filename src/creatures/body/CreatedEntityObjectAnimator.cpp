/*
 * Copies a creature's state into its animator on each frame, and hands the body from the animator
 * to physics at death. OnCreate finds the creature's parts and subscribes to the death;
 * SetUpAnimator supplies the model's animator and, where there are any, its ragdoll and damage
 * animations. OnDead ends in RemoveBody, which waits, shrinks the body and destroys the creature.
 * Carrying makes a similar switch that OnDragEnd turns back.
 */
#include "creatures/body/CreatedEntityObjectAnimator.h"

#include "creatures/CreatedEntityObjectMovement.h"
#include "creatures/body/RagdollOperations.h"
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CalmarDamageAnimations.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"

namespace creatures {
namespace {

constexpr int kIsMove = StringToHash("IsMove");
constexpr int kIsAttack = StringToHash("IsAttack");
constexpr int kIsDead = StringToHash("IsDead");
constexpr int kIsDamaged = StringToHash("IsDamaged");

constexpr float kRemovalWait = 3;  // seconds, like the two below
constexpr float kShrinkDelay = 3;
constexpr float kShrinkDuration = 0.3F;

}

void CreatedEntityObjectAnimator::SetUpAnimator(Animator& animator, RagdollOperations* ragdollOperations,
                                                CalmarDamageAnimations* calmarDamageAnimations) {
    _animator = animator;
    _calmarDamageAnimations = calmarDamageAnimations;
    _ragdollOperations = ragdollOperations;
    if (_ragdollOperations) _ragdollOperations->DisableRagdoll();
}

// Only the yaw counts, so the result is level and of length 1: a yaw of 0 gives (0, 0, 1), and 90
// degrees gives (1, 0, 0).
Vec3 CreatedEntityObjectAnimator::GetDirection() const {
    const float yaw = glm::radians(Object().EulerAngles().y);
    return {std::sin(yaw), 0, std::cos(yaw)};
}

void CreatedEntityObjectAnimator::OnDragStart(SceneObject& parent) {
    _isDragging = true;
    _collider->SetEnabled(false);
    if (_ragdollOperations) {
        // EnableRagdoll turns the bones' gravity on, so the call that turns it off and freezes
        // them has to come second.
        _ragdollOperations->EnableRagdoll();
        _ragdollOperations->DisableRagdollGravity();
    }
    _animator->SetEnabled(false);
    _rigidbody->SetUseGravity(false);
    Object().SetParent(&parent);
    Object().SetLocalPosition(Vec3(0));
}

void CreatedEntityObjectAnimator::OnDragEnd() {
    _isDragging = false;
    _collider->SetEnabled(true);
    if (_ragdollOperations) {
        _ragdollOperations->DisableRagdoll();
        // Lifts the freeze that the carry put on the bones, which would otherwise hold them.
        _ragdollOperations->EnableRagdollGravity();
    }
    _animator->SetEnabled(true);
    _rigidbody->SetUseGravity(true);
    Object().SetParent(nullptr);
}

void CreatedEntityObjectAnimator::OnCreate() {
    _animator = GetComponent<Animator>();
    _movement = Require<CreatedEntityObjectMovement>();
    _health = Require<CreatedObjectHealth>();
    _attack = Require<CreatedEntityObjectAttack>();
    _rigidbody = GetComponent<RigidBody>();
    _collider = GetComponent<Collider>();
    _health->OnDead.Subscribe(*this, &CreatedEntityObjectAnimator::OnDead);
}

void CreatedEntityObjectAnimator::UpdateAnimator() {
    if (!_animator) return;
    _animator->SetBool(kIsMove, _movement->IsMove);
    _animator->SetBool(kIsAttack, _attack->IsAttack);
    if (_health->IsDeadFlag()) _animator->SetBool(kIsDead, true);
    if (_calmarDamageAnimations) _animator->SetBool(kIsDamaged, _calmarDamageAnimations->IsDamaged);
}

void CreatedEntityObjectAnimator::OnDead() {
    // The root's collider goes off next, so the freeze is what keeps the root from falling.
    if (_rigidbody) _rigidbody->SetConstraints(RigidBodyConstraints::FreezeAll);
    if (_collider) _collider->SetEnabled(false);
    if (_ragdollOperations) {
        // An animator left on would go on posing the bones that physics now moves.
        _animator->SetEnabled(false);
        _ragdollOperations->EnableRagdoll();
        _force = GetRandom().Range(_minForce, _maxForce);
        // A creature that faces (0, 0, 1) is thrown along (0, 1, -1), up and backwards.
        _ragdollOperations->AddForce(kUp - GetDirection(), _force, ForceMode::Impulse);
    }
    RemoveBody();
}

Task CreatedEntityObjectAnimator::RemoveBody() {
    co_await Seconds(kRemovalWait);
    // The thrown bones have left the root behind, so the first bone is shrunk in its place.
    SceneObject& shrinking = _ragdollOperations ? _ragdollOperations->Rigidbodies().front()->Object() : Object();
    // The tween's delay adds to the wait above: 3 + 3 + 0.3 seconds, so the creature is destroyed
    // about 6.3 seconds after its death.
    TweenScale(shrinking, 0, kShrinkDuration).Eased(Ease::Linear).Delayed(kShrinkDelay).OnComplete(*this, [this] {
        Object().Destroy();
    });
}

}
