/*
 * Runs a creature's fight from the choice of a target to the landing of a blow.
 * StartAttackSingleTarget sets the target, AttackStart or ControlAttack may set IsAttack, and the
 * clip events relayed by CreatedObjectsEvents call Attack and OnAttackEnded. Attack strikes the
 * latched victim or, under control, the other creatures in a box. A kill clears the target state
 * and asks TargetChoice for a new enemy. SetUpAttack and SetUpAttackEvents have to run before the
 * first blow, which uses _health and _events without a check.
 */
#include "creatures/combat/CreatedEntityObjectAttack.h"

#include "creatures/combat/CreatedObjectsEvents.h"
#include "creatures/combat/TargetChoice.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "model/CreatedObjectsCollection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "player/tools/GravityGunRaycast.h"
#include "utilities/VisualizeBox.h"

namespace creatures {
namespace {

constexpr float kTurnRate = 4;  // share of the remaining turn, a second

}

void CreatedEntityObjectAttack::Inject(Container& container) {
    _createdObjectsCollection = container.Resolve<model::CreatedObjectsCollection>();
}

void CreatedEntityObjectAttack::SetUpAttack(const model::AttackSettings& settings, CreatedObjectHealth& health,
                                            SceneObject& playerMovement) {
    _playerMovement = playerMovement;
    _startMinDamage = _minDamage = settings.MinDamage;
    _startMaxDamage = _maxDamage = settings.MaxDamage;
    _minDamageMultiplier = settings.MinDamageMultiplier;
    _maxDamageMultiplier = settings.MaxDamageMultiplier;
    // The delay is drawn once and kept. The counter starts level with it, so the first swing does
    // not wait.
    _attackDelay = _attackDelayCounter = GetRandom().Range(settings.AttackDelayMin, settings.AttackDelayMax);
    _health = health;
    _upgradeMultiplier = settings.UpgradeMultiplier;
    health.OnDead.Subscribe(*this, &CreatedEntityObjectAttack::OnOnDead);
    health.OnDamageTaken.Subscribe(*this, &CreatedEntityObjectAttack::OnDamageTaken);
}

void CreatedEntityObjectAttack::SetUpAttackEvents(CreatedObjectsEvents& events) {
    _events = events;
    events.OnAttackEvent.Subscribe(*this, &CreatedEntityObjectAttack::Attack);
    events.OnAttackStartEvent.Subscribe(*this, &CreatedEntityObjectAttack::OnAttackStart);
    events.OnAttackEndedEvent.Subscribe(*this, &CreatedEntityObjectAttack::OnAttackEnded);
    player::GravityGunRaycast::OnAllFightAction.Subscribe(*this, &CreatedEntityObjectAttack::OnAllFightAction);
}

void CreatedEntityObjectAttack::ChangeTeamType(model::CreatedObjectTeamType type) {
    TeamType = type;
    OnTeamChange.Raise(type);
}

void CreatedEntityObjectAttack::StartAttackSingleTarget(SceneObject* target) {
    if (target == nullptr || target == &Object()) return;
    _currentAttackedObjectTransform = target;
    // A target without IDamageble leaves this null, which AttackStart takes as not dead.
    _currentAttackedObjectDamagable = target->GetComponent<IDamageble>();
    OnAttackActionStarted.Raise();
}

void CreatedEntityObjectAttack::OnAttackAction() {
    TargetChoice(*_createdObjectsCollection, GetRandom()).ChooseFor(*this);
    // Raised even if nobody was found and the old target stays.
    OnAttackActionStarted.Raise();
}

void CreatedEntityObjectAttack::AttackStart() {
    if (_attackDelay > _attackDelayCounter && !CanAttack) return;
    const bool targetIsDead = _currentAttackedObjectDamagable && _currentAttackedObjectDamagable->IsDead();
    // Under control a dead target is no bar, because the blow goes to the box and not to the
    // target.
    if (_isOnControl || !targetIsDead) IsAttack = true;
}

void CreatedEntityObjectAttack::OnControl(SceneObject* attackCenter) {
    _attackCenter = attackCenter;
    _isOnControl = true;
}

void CreatedEntityObjectAttack::ControlAttack(const Vec3& offset, const Vec3& colliderSize, LayerMask mask) {
    // The box is kept until the clip reaches its blow, so it must not change while a swing is
    // under way.
    if (IsAttack) return;
    AttackStart();
    _offset = offset;
    _colliderSize = colliderSize;
    _mask = mask;
}

void CreatedEntityObjectAttack::IncreaseDamageWithLevel() {
    // With an upgrade multiplier of 0.25, a damage of 10 becomes 12.5. DecreaseDamageWithLevel
    // divides by the same 1.25 and so gets back to 10, where taking off a quarter would give
    // 9.375.
    _minDamage *= 1 + _upgradeMultiplier;
    _maxDamage *= 1 + _upgradeMultiplier;
}

void CreatedEntityObjectAttack::DecreaseDamageWithLevel() {
    _minDamage /= 1 + _upgradeMultiplier;
    _maxDamage /= 1 + _upgradeMultiplier;
}

void CreatedEntityObjectAttack::ResetAttackValue() {
    _minDamage = _startMinDamage;
    _maxDamage = _startMaxDamage;
}

void CreatedEntityObjectAttack::OnDrawDebug() {
    if (!_attackCenter) return;
    utilities::VisualizeBox::DisplayBox(GetWorld().Get<Renderer>().Debug(), _attackCenter->Position() + _offset,
                                        _colliderSize, Object().Rotation());
}

void CreatedEntityObjectAttack::OnCreate() { CreatedObject = GetComponent<model::CreatedObject>(); }

void CreatedEntityObjectAttack::OnFrame() {
    CountSwingDelay();
    // The dead still get targets when their victims die; turning would drag the ragdoll round.
    if (!_isOnControl && _currentAttackedObjectTransform && !_health->IsDeadFlag()) TurnToTarget();
}

void CreatedEntityObjectAttack::CountSwingDelay() {
    // Compares before it adds, so CanAttack turns true one frame after the counter fills. With a
    // delay of 2 and frames of 0.5 seconds, a counter set to 0 reads 0.5, 1, 1.5 and 2, and the
    // fifth frame sets CanAttack.
    CanAttack = _attackDelayCounter >= _attackDelay;
    _attackDelayCounter = CanAttack ? _attackDelay : _attackDelayCounter + DeltaTime();
}

void CreatedEntityObjectAttack::TurnToTarget() {
    const Vec3 direction = Flattened(_currentAttackedObjectTransform->Position() - Object().Position());
    // Standing right above or below the target leaves no level direction to look along, so the
    // rotation is kept.
    if (IsNearZero(direction)) return;
    Object().SetRotation(Nlerp(Object().Rotation(), LookRotation(direction), DeltaTime() * kTurnRate));
}

void CreatedEntityObjectAttack::Attack() {
    // A clip can reach its blow in the very frame of the death: a dead creature would still strike.
    if (_health->IsDeadFlag()) return;
    if (_isOnControl) {
        StrikeBox();
    } else {
        StrikeVictim();
    }
    _events->AttackPunchSound();
}

void CreatedEntityObjectAttack::OnAttackEnded() {
    IsAttack = false;
    // Only the first swing empties the counter. Later ones leave it full until a kill clears the
    // flag again.
    if (!_firstAttackWas) {
        _attackDelayCounter = 0;
        _firstAttackWas = true;
    }
    if (!_currentAttackedObjectTransform) CanAttack = false;
}

void CreatedEntityObjectAttack::StrikeVictim() {
    // Latches only while no victim is held, so OnDead is subscribed to once for each latch and not
    // at every blow. A target without IDamageble is never latched, and the blow then hurts nobody.
    if (!_attackedObjectHealth && _currentAttackedObjectTransform) {
        _attackedObjectHealth = _currentAttackedObjectTransform->GetComponent<IDamageble>();
        if (_attackedObjectHealth) {
            _attackedObjectHealth->OnDead.Subscribe(*this, &CreatedEntityObjectAttack::OnEntityKilledTarget);
        }
    }
    RollDamage();
    if (_attackedObjectHealth) _attackedObjectHealth->TakeDamage(_damage, &Object(), nullptr);
}

void CreatedEntityObjectAttack::StrikeBox() {
    const std::vector<Ref<Collider>> colliders = GetWorld().Get<Physics>().OverlapBox(
        _attackCenter->Position() + _offset, _colliderSize, Object().Rotation(), _mask);
    // One roll serves the whole box, so all victims of this blow take the same damage.
    RollDamage();
    for (const Ref<Collider>& collider : colliders) {
        auto* victim = collider->GetComponent<CreatedObjectHealth>();
        // The box can take in the attacker's own collider, so its own health is skipped.
        if (victim == nullptr || _health == victim) continue;
        // Ahead of the damage, or a blow that kills would not be heard of.
        victim->OnDead.Subscribe(*this, &CreatedEntityObjectAttack::OnEntityKilledTarget);
        victim->TakeDamage(_damage, &Object(), nullptr);
    }
}

void CreatedEntityObjectAttack::RollDamage() {
    // With a least damage of 10 and multipliers of 0.8 and 1.2, the roll lies between 8 and 12.
    _damage = GetRandom().Range(_minDamage * _minDamageMultiplier, _minDamage * _maxDamageMultiplier);
}

void CreatedEntityObjectAttack::OnAllFightAction() {
    // Chooses for the whole registry, not just for this creature.
    TargetChoice(*_createdObjectsCollection, GetRandom()).ChooseForAll();
}

void CreatedEntityObjectAttack::OnDamageTaken(SceneObject* attacker) {
    if (_playerMovement != attacker) return;
    // A hit by the player on this creature sets all the unteamed on the player, whatever side this
    // creature is on.
    for (const Ref<model::CreatedObject>& unteamed : _createdObjectsCollection->CreatedEntityObject()) {
        unteamed->Attack->StartAttackSingleTarget(attacker);
    }
}

void CreatedEntityObjectAttack::OnEntityKilledTarget() {
    // All of this has to be cleared before OnAttackAction below: the next blow can then latch a
    // new victim, and the newly chosen target is not wiped. Clearing _firstAttackWas brings the
    // delay back after the next swing.
    _attackedObjectHealth = nullptr;
    _currentAttackedObjectTransform = nullptr;
    _currentAttackedObjectDamagable = nullptr;
    IsAttack = false;
    CanAttack = false;
    _firstAttackWas = false;
    OnEntityKilledTargetEvent.Raise();
    OnAttackAction();
}

}
