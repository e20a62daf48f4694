#pragma once

#include "Prelude.h"
#include "model/CreatedObjectTeamType.h"
#include "model/settings/AttackSettings.h"
#include "platform/inject/Container.h"

namespace model {
class CreatedObject;
class CreatedObjectsCollection;
}

namespace creatures {

class CreatedObjectHealth;
class CreatedObjectsEvents;
class IDamageble;

/// A creature's side, target and blows. The movement says when to swing, and the model's clip when the blow lands.
///
/// The first blow latches its victim: all later ones go to it, wherever it is and whoever is the target by then, until
/// it dies or is gone. Its death counts as this creature's kill, whoever dealt the last blow.
class CreatedEntityObjectAttack final : public Component, public IInjectable {
public:
    void Inject(Container& container) override;

    void SetUpAttack(const model::AttackSettings& settings, CreatedObjectHealth& health, SceneObject& playerMovement);
    void SetUpAttackEvents(CreatedObjectsEvents& events);

    /// Moving the creature between the registry's lists is left to the caller.
    void ChangeTeamType(model::CreatedObjectTeamType type);

    /// Null, and the creature itself, are ignored.
    void StartAttackSingleTarget(SceneObject* target);
    SceneObject* CurrentAttackedObjectTransform() const { return _currentAttackedObjectTransform.Get(); }
    /// The fight command: picks a target by side.
    void OnAttackAction();

    /// Asks for a swing, unless it has to wait or the target is dead.
    void AttackStart();
    void AttackStop() { IsAttack = false; }

    /// While the player controls the creature, its blows strike a box about `attackCenter`.
    void OnControl(SceneObject* attackCenter);
    void OnControlCancel() { _isOnControl = false; }
    /// The controlled swing. `offset` is in world axes, and `colliderSize` holds half extents.
    void ControlAttack(const Vec3& offset, const Vec3& colliderSize, LayerMask mask);

    void IncreaseDamageWithLevel();
    void DecreaseDamageWithLevel();

    // Tuning reads and sets the least damage, from which both ends of the roll come.
    float GetValue() const { return _minDamage; }
    void UpdateAttackValues(float value) { _minDamage = value; }
    void ResetAttackValue();

    void OnDrawDebug() override;

    model::CreatedObjectTeamType TeamType = model::CreatedObjectTeamType::None;
    Ref<model::CreatedObject> CreatedObject;
    /// A swing is wanted.
    bool IsAttack = false;
    /// The swing delay has run out.
    bool CanAttack = false;

    Event<model::CreatedObjectTeamType> OnTeamChange;
    /// When a target is set, and after each fight command.
    Event<> OnAttackActionStarted;
    Event<> OnEntityKilledTargetEvent;

private:
    void OnCreate() override;
    void OnFrame() override;

    void CountSwingDelay();
    void TurnToTarget();

    void OnAttackStart() {}
    void Attack();
    void OnAttackEnded();
    void StrikeVictim();
    void StrikeBox();
    void RollDamage();

    void OnAllFightAction();
    void OnDamageTaken(SceneObject* attacker);
    void OnOnDead() { _currentAttackedObjectTransform = nullptr; }
    void OnEntityKilledTarget();

    float _startMinDamage = 0;
    float _startMaxDamage = 0;
    float _minDamage = 0;
    float _maxDamage = 0;
    float _minDamageMultiplier = 0;
    float _maxDamageMultiplier = 0;
    float _upgradeMultiplier = 0;
    float _damage = 0;  // the last roll

    // The delay is waited only once: after the first swing since the spawn, or since the last kill.
    float _attackDelay = 0;  // seconds
    float _attackDelayCounter = 0;
    bool _firstAttackWas = false;

    Ref<SceneObject> _currentAttackedObjectTransform;
    Ref<IDamageble> _currentAttackedObjectDamagable;
    Ref<IDamageble> _attackedObjectHealth;  // the latched victim

    bool _isOnControl = false;
    Ref<SceneObject> _attackCenter;
    Vec3 _offset{0};
    Vec3 _colliderSize{0};
    LayerMask _mask;

    Ref<CreatedObjectHealth> _health;
    Ref<CreatedObjectsEvents> _events;
    Ref<model::CreatedObjectsCollection> _createdObjectsCollection;
    Ref<SceneObject> _playerMovement;
};

}
