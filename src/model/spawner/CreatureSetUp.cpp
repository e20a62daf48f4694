// The spawner's set-up steps for creatures. Components subscribe to the health as they are added and set up, so the
// order here is the order in which they hear of a hit or a death.

#include "creatures/CreatedEntityObjectMovement.h"
#include "creatures/badges/CreatedObjectEmoji.h"
#include "creatures/badges/CreatedObjectLevel.h"
#include "creatures/body/CreatedEntityObjectAnimator.h"
#include "creatures/body/RagdollOperations.h"
#include "creatures/combat/BotsSettings.h"
#include "creatures/combat/CreatedEntityObjectActionBehaviour.h"
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/combat/CreatedObjectsEvents.h"
#include "creatures/health/CalmarDamageAnimations.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "creatures/mech/Mech.h"
#include "creatures/singers/Entity2dBehaviour.h"
#include "creatures/singers/TunlingsAudioController.h"
#include "model/CreatedObject_SO.h"
#include "model/CreatedObjectsCollection.h"
#include "model/spawner/CreatedObjectFactory.h"
#include "model/spawner/FactorySettings.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Outline.h"
#include "platform/render/SpriteRenderer.h"

namespace model {

using namespace creatures;

namespace {

// A Vornel waits 0.2 seconds and then grows for 0.3, so it has its full size half a second after
// its set-up.
constexpr float kVornelGrowthDelay = 0.2F;  // seconds
constexpr float kVornelGrowthSeconds = 0.3F;

/// The three behaviours that every creature gets first, and the steps that all kinds share.
struct Creature {
    // `body` is the object that gets the behaviours and `model` the one that shows them. For a
    // Vornel both are the same object; for the other creatures `body` is the root's object.
    Creature(SceneObject& body, const CreatedObject_SO& entry, SceneObject& model)
        : body(body),
          entry(entry),
          model(model),
          attack(body.AddComponent<CreatedEntityObjectAttack>()),
          health(body.AddComponent<CreatedObjectHealth>()),
          movement(body.AddComponent<CreatedEntityObjectMovement>()) {}

    // Kept out of the constructor so that each kind can add its animator first: the place of this
    // call among the AddComponent calls settles where the action behaviour stands in the order of
    // components.
    void AddCommands(BotsSettings& botsSettings) const {
        body.AddComponent<CreatedEntityObjectActionBehaviour>().SetUpBotsSettings(botsSettings);
    }

    // Walking and striking are passed in because a boss takes them from its BossSettings, while
    // health and blood come from the entry itself for every kind. The events component is required
    // on the model, not on the body, and MissingFromModel demands it of each creature's model.
    void SetUpFighting(const MovementSettings& walking, const AttackSettings& striking, SceneObject& player) const {
        movement.SetUpMovement(walking, player, entry.GetCreatedObjectType(), model);
        attack.SetUpAttack(striking, health, player);
        health.SetUpHealth(entry.HealthSettings);
        health.AddParticles(entry.HealthSettings.BloodParticles);
        attack.SetUpAttackEvents(model.Require<CreatedObjectsEvents>());
    }

    /// This also switches the model's ragdoll off.
    void SetUpAnimator(CreatedEntityObjectAnimator& driver, CalmarDamageAnimations* damageFlag = nullptr) const {
        // The ragdoll is looked up with GetComponent, so a model without one passes null; only a
        // boss's model is obliged to have it. The damage flag is null for every kind but the one
        // that SetUpEntity builds.
        driver.SetUpAnimator(model.Require<Animator>(), model.GetComponent<RagdollOperations>(), damageFlag);
    }

    // The badge is instantiated under the model. The offset is a parameter because a boss, which
    // gets no level badge, puts its emoji at LevelSpriteOffset, while Finish uses
    // EmojiSpriteOffset.
    CreatedObjectEmoji& AddEmoji(const FactorySettings& settings, const Vec3& offset) const {
        CreatedObjectEmoji& emoji = body.GetWorld().Instantiate(settings.CreatedObjectEmojiPrefab, &model);
        emoji.SetUpComponents(health, movement, attack, offset, entry.NeedEmoji);
        return emoji;
    }

    /// Adds both badges, and gathers all that the CreatedObject needs.
    CreatedObject::Parts Finish(const FactorySettings& settings, Outline& outline,
                                CreatedObjectsCollection& collection) const {
        outline.width = settings.OutlineWidth;
        CreatedObjectEmoji& emoji = AddEmoji(settings, entry.EmojiSpriteOffset);
        CreatedObjectLevel& level = body.GetWorld().Instantiate(settings.CreatedObjectLevelPrefab, &model);
        level.SetUpLevelObject(health, entry.LevelSpriteOffset, entry.LevelSpriteScale);
        // Parts that are not named here keep their defaults. SetUpVornel adds its two team
        // particles to the result before it passes it on.
        return {.outline = &outline, .health = &health, .emoji = &emoji, .level = &level, .collection = &collection};
    }

    SceneObject& body;
    const CreatedObject_SO& entry;
    SceneObject& model;
    // C++ initialises members in the order of their declaration, whatever the constructor's list
    // says. These three lines therefore fix the order in which the components are added: attack,
    // health, movement. Moving one changes who comes first on the object.
    CreatedEntityObjectAttack& attack;
    CreatedObjectHealth& health;
    CreatedEntityObjectMovement& movement;
};

// Without the flag the capsule keeps the shape of the root template, and the entry's numbers are
// ignored.
void Reshape(CapsuleCollider& capsule, const ObjectCapsuleCollider& shape) {
    if (!shape.NeedToChangeCapsuleCollider) return;
    capsule.SetRadius(shape.Radius);
    capsule.SetHeight(shape.Height);
    capsule.SetCenter(shape.ColliderCenter);
}

}

// Everything lives on the root here, with the model beneath it. The components are all added
// before any is set up, so that each set-up step can be handed references to the others.
void CreatedObjectFactory::SetUpEntity(const Spawning& spawning) {
    const auto& [root, entry, model, player] = spawning;
    SceneObject& body = root.Object();
    const Creature creature(body, entry, model);
    auto& driver = body.AddComponent<CreatedEntityObjectAnimator>();
    auto& damageFlag = body.AddComponent<CalmarDamageAnimations>();
    creature.AddCommands(*_botsSettings);
    auto& outline = body.AddComponent<Outline>();

    root.AddScale(entry.ModelScale);
    root.SetupAudioSource(entry.EntitySpawnClip);
    creature.SetUpFighting(entry.MovementSettings, entry.AttackSettings, player);
    // The driver receives the damage flag first, and only then does the flag run its own Setup.
    creature.SetUpAnimator(driver, &damageFlag);
    damageFlag.Setup();
    Reshape(body.Require<CapsuleCollider>(), entry.ObjectCapsuleCollider);

    const CreatedObject::Parts parts = creature.Finish(_settings, outline, *_objectCollection);
    // The collection learns of the entity before SetUp runs on it, in contrast to a boss or a
    // Vornel, which are added last.
    _objectCollection->AddEntity(root);
    root.SetUp(entry, parts);
    // Comes last, when the new singer is already in the collection and set up.
    if (entry.IsItTunling) TunlingsAudioController::MusicUpdate();
}

// A boss takes its movement, attack and scale from BossSettings, but its health and spawn sound
// from the entry. It gets neither outline nor level badge, so it bypasses Finish and adds its
// emoji itself.
void CreatedObjectFactory::SetUpBoss(const Spawning& spawning) {
    const auto& [root, entry, model, player] = spawning;
    const BossSettings& boss = entry.BossSettings;
    const Creature creature(root.Object(), entry, model);
    auto& driver = root.Object().AddComponent<CreatedEntityObjectAnimator>();
    creature.AddCommands(*_botsSettings);

    creature.SetUpFighting(boss.MovementSettings, boss.AttackSettings, player);
    creature.SetUpAnimator(driver);
    // Health is the only part passed on; the emoji made below hangs on the model without being
    // recorded among the parts.
    root.SetUp(entry, {.health = &creature.health});
    root.AddScale(boss.BossScale);
    root.SetupAudioSource(entry.EntitySpawnClip);
    // Needs SetUpFighting to have run, since that gives the attack its settings and its health.
    // The boss goes for the player at once.
    creature.attack.StartAttackSingleTarget(&player);
    creature.AddEmoji(_settings, entry.LevelSpriteOffset);
    _objectCollection->AddEntity(root);
}

// A Vornel's model brings its own CreatedObject, so the root's collider, body and agent are
// destroyed and `live` takes over. From then on the model serves as both body and model, and the
// root must not be used as the live object.
void CreatedObjectFactory::SetUpVornel(const Spawning& spawning) {
    const auto& [root, entry, model, player] = spawning;
    auto& live = model.Require<CreatedObject>();
    root.Collider->Destroy();
    root.Rigidbody->Destroy();
    root.Require<NavAgent>().Destroy();
    HandOver(root, live);

    const Creature creature(model, entry, model);
    auto& outline = model.AddComponent<Outline>();
    auto& driver = model.AddComponent<CreatedEntityObjectAnimator>();
    creature.AddCommands(*_botsSettings);

    model.Require<SphereCollider>().SetEnabled(true);
    // The animator is set up before the fighting here, the reverse of the other creatures. Keep it
    // so unless the order of subscription to the health may change.
    creature.SetUpAnimator(driver);
    creature.SetUpFighting(entry.MovementSettings, entry.AttackSettings, player);
    CreatedObject::Parts parts = creature.Finish(_settings, outline, *_objectCollection);
    model.Require<Animator>().SetEnabled(true);

    const Mech& mech = model.Require<Mech>();
    parts.redTeamParticle = mech.redTeamParticle.Get();
    parts.blueTeamParticle = mech.blueTeamParticle.Get();
    live.SetUp(entry, parts);
    // The model itself is scaled, as the root is no longer the object in play; the other creatures
    // scale their root through AddScale.
    TweenScale(model, entry.ModelCellScale, kVornelGrowthSeconds).Delayed(kVornelGrowthDelay);
    live.SetupAudioSource(entry.EntitySpawnClip);
    _objectCollection->AddEntity(live);
}

void CreatedObjectFactory::SetUp2DEntity(const Spawning& spawning) {
    const auto& [root, entry, model, player] = spawning;
    SceneObject& body = root.Object();
    const Creature creature(body, entry, model);
    auto& driver = body.AddComponent<CreatedEntityObjectAnimator>();
    auto& outline = body.AddComponent<Outline>();
    creature.AddCommands(*_botsSettings);

    // The behaviour comes with the root template and the sprite with the model, so each is
    // required from a different object.
    body.Require<Entity2dBehaviour>().Setup(entry.Entity2dSettings, model.Require<SpriteRenderer>());
    // The scale is fixed at 1; the entry's ModelScale plays no part for this kind.
    root.AddScale(1);
    creature.SetUpFighting(entry.MovementSettings, entry.AttackSettings, player);
    creature.SetUpAnimator(driver);

    const CreatedObject::Parts parts = creature.Finish(_settings, outline, *_objectCollection);
    _objectCollection->AddEntity(root);
    root.SetUp(entry, parts);
    if (entry.IsItTunling) TunlingsAudioController::MusicUpdate();
}

}
