#include "model/CreatedObject.h"

#include <algorithm>

#include "creatures/CreatedEntityObjectMovement.h"
#include "creatures/badges/CreatedObjectEmoji.h"
#include "creatures/badges/CreatedObjectLevel.h"
#include "creatures/body/CreatedEntityObjectAnimator.h"
#include "creatures/combat/CreatedEntityObjectActionBehaviour.h"
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "creatures/singers/TunlingsAudioController.h"
#include "creatures/singers/Voice.h"
#include "model/CreatedObject_SO.h"
#include "model/CreatedObjectsCollection.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Outline.h"

namespace model {
namespace {

constexpr float kOutlineWidth = 5;
constexpr float kVoiceReach = 30;
constexpr float kVoiceVolume = 0.8F;  // keeps the blows of a crowd above its voices
/// A dead body let go is taken to lie still once it moves slower than this, in units a second, for this long.
constexpr float kStillSpeed = 0.05F;
constexpr float kStillTime = 0.2F;  // seconds
constexpr float kFootReach = 0.1F;  // above and below its feet, where it is taken to stand on something

void Show(const Ref<SceneObject>& particle, bool shown) {
    if (particle) particle->SetActive(shown);
}

}

void CreatedObject::Describe(Schema<CreatedObject>& schema) {
    schema.Field("ModelParent", &CreatedObject::ModelParent);
    schema.Field("spawnDuration", &CreatedObject::spawnDuration).AtLeast(0);
    schema.Field("spawnEase", &CreatedObject::spawnEase);
    schema.Field("redTeamParticle", &CreatedObject::redTeamParticle);
    schema.Field("blueTeamParticle", &CreatedObject::blueTeamParticle);
    schema.Field("downVelocity", &CreatedObject::downVelocity).AtLeast(0);
    schema.Field("groundLayerLength", &CreatedObject::groundLayerLength).AtLeast(0);
    schema.Field("groundLayer", &CreatedObject::groundLayer);
    schema.Field("attackCenter", &CreatedObject::attackCenter);
    schema.Field("OutFromControlPosition", &CreatedObject::OutFromControlPosition);
    schema.Action("DeleteEntity", &CreatedObject::DeleteEntity);
}

void CreatedObject::Inject(Container& container) { _collection = container.Resolve<CreatedObjectsCollection>(); }

void CreatedObject::SetUp(const CreatedObject_SO& data, const Parts& parts) {
    Collider = GetComponent<platform::Collider>();
    _outline = parts.outline;
    if (_outline) {
        _outline->mode = OutlineMode::Visible;
        _outline->width = kOutlineWidth;
    }
    if (parts.redTeamParticle != nullptr) {
        redTeamParticle = parts.redTeamParticle;
        blueTeamParticle = parts.blueTeamParticle;
    }
    CurrentObjectData = &data;
    CreatedObjectType = data.GetCreatedObjectType();
    _createdObjectEmoji = parts.emoji;
    CreatedObjectLevel = parts.level;
    if (parts.health != nullptr) {
        Health = parts.health;
        Health->OnDead.Subscribe(*this, &CreatedObject::OnDead);
    }
    CreatedEntityObjectActionBehaviour = GetComponent<creatures::CreatedEntityObjectActionBehaviour>();
    Attack = GetComponent<creatures::CreatedEntityObjectAttack>();
    Movement = GetComponent<creatures::CreatedEntityObjectMovement>();
    if (Attack) Attack->OnTeamChange.Subscribe(*this, &CreatedObject::OnTeamChange);
    if (!_collection) _collection = parts.collection;
}

void CreatedObject::AddScale(float scale) {
    TweenScale(Object(), std::max(scale, 1.0F), spawnDuration).Eased(Ease::InOutExpo);
}

void CreatedObject::SetupAudioSource(const AudioClip* clip) {
    if (clip == nullptr) return;
    _source = Object().AddComponent<AudioSource>();
    _source->Positional = true;
    _source->Rolloff = Rolloff::Linear;
    _source->MaxDistance = kVoiceReach;
    _source->Volume = kVoiceVolume;
    creatures::StartVoice(*_source, clip);
}

void CreatedObject::EnableOutline() {
    if (_outline) _outline->SetEnabled(true);
}

void CreatedObject::DisableOutline() {
    if (_outline) _outline->SetEnabled(false);
}

void CreatedObject::OnControl(Camera& controlCamera) {
    Movement->OnControl(controlCamera);
    CreatedEntityObjectActionBehaviour->OnControl();
    Attack->OnControl(attackCenter.Get());
    DisableOutline();
}

void CreatedObject::OnControlCancel() {
    Attack->OnControlCancel();
    Movement->OnControlCancel();
    CreatedEntityObjectActionBehaviour->OnControlCancel();
}

void CreatedObject::DeleteEntity() {
    switch (Attack->TeamType) {
        case CreatedObjectTeamType::Blue: return _collection->RemoveBlueEntity(*this);
        case CreatedObjectTeamType::Red: return _collection->RemoveRedEntity(*this);
        case CreatedObjectTeamType::None: return _collection->RemoveEntity(*this);
    }
}

void CreatedObject::OnDragStart(SceneObject& parent) {
    _isDragging = true;
    _isFallingDead = false;
    if (Collider) Collider->SetEnabled(false);
    if (Rigidbody) {
        Rigidbody->SetConstraints(RigidBodyConstraints::FreezeAll);
        Rigidbody->SetUseGravity(false);
    }
    _lastParent = Object().Parent();
    Object().SetParent(&parent);
    Object().SetLocalPosition(Vec3(0));
    const bool keepsHeading =
        CreatedObjectType == model::CreatedObjectType::Entity || CreatedObjectType == model::CreatedObjectType::Vornel;
    if (!keepsHeading) Object().SetLocalRotation(kNoRotation);
}

void CreatedObject::OnDragEnd() {
    _isDragging = false;
    // Death switched the root's collider off for good where the body fell away as a ragdoll: switched on again, it
    // would stand unseen where no body shows, in the player's way and under the crosshair, until the dead creature is
    // cleared away. A creature without a ragdoll, flat or walking on stilts, needs it to come down, since a body with
    // no collider is not simulated and would hang where it was let go; but its collider is its living shape, which
    // the collapse of the dead no longer fills. So it falls on it, and lays it down again once it lies still.
    const auto* animator = GetComponent<creatures::CreatedEntityObjectAnimator>();
    const bool isDead = Health && Health->IsDeadFlag();
    const bool hasFallenAway = isDead && animator != nullptr && animator->HasRagdoll();
    if (Collider && !hasFallenAway) Collider->SetEnabled(true);
    _isFallingDead = isDead && !hasFallenAway && Collider;
    _stillFor = 0;
    if (Rigidbody) {
        // A dead body that falls whole keeps upright: tipped off what it landed on, a flat creature's picture, which
        // turns only about its own up, lay edge-on and vanished, and Earl Stilts lay on its lid with its legs in the
        // air.
        Rigidbody->SetConstraints(_isFallingDead ? RigidBodyConstraints::FreezeRotation : RigidBodyConstraints::None);
        Rigidbody->SetUseGravity(true);
    }
    Object().SetParent(_lastParent.Get());
    _lastParent = nullptr;
}

void CreatedObject::OnCreate() {
    Collider = GetComponent<platform::Collider>();
    Rigidbody = GetComponent<RigidBody>();
}

void CreatedObject::OnEnable() {
    creatures::TunlingsAudioController::AllTunlinSoundUpdate.Subscribe(*this, &CreatedObject::RestartSound);
}

void CreatedObject::OnDisable() {
    creatures::TunlingsAudioController::AllTunlinSoundUpdate.Unsubscribe(*this, &CreatedObject::RestartSound);
}

void CreatedObject::OnPhysicsStep() {
    SettleIfDead();
    // A body that its agent owns ignores forces, which spares a crowd its rays.
    if (!Rigidbody || Rigidbody->IsOwnedByAgent()) return;
    if (GetWorld().Get<Physics>().Raycast({Object().Position(), -kUp}, groundLayerLength, groundLayer)) {
        Rigidbody->AddForce(-kUp * downVelocity);
    }
}

void CreatedObject::SettleIfDead() {
    if (!_isFallingDead) return;
    if (!Rigidbody || !Collider) {
        _isFallingDead = false;
        return;
    }
    const float speed = glm::length(Rigidbody->Velocity());
    _stillFor = speed < kStillSpeed ? _stillFor + DeltaTime() : 0;
    if (_stillFor < kStillTime) return;
    // Only the level stays where it is: laid down on a creature's head or a crate, it would hang in the air once
    // that moved away.
    const Ray down{Object().Position() + kUp * kFootReach, -kUp};
    const auto under = GetWorld().Get<Physics>().Raycast(down, 2 * kFootReach, groundLayer);
    if (!under || RigidBody::Above(&under->collider->Object()) != nullptr) return;
    Collider->SetEnabled(false);
    _isFallingDead = false;
}

void CreatedObject::OnFrame() {
    if (_source && Health && Health->IsDeadFlag()) creatures::WindDownVoice(*_source, DeltaTime());
}

void CreatedObject::OnDestroy() { OnObjectDestroy.Raise(*this); }

void CreatedObject::OnTeamChange(CreatedObjectTeamType team) {
    if (team == CreatedObjectTeamType::None) return;
    Show(redTeamParticle, team == CreatedObjectTeamType::Red);
    Show(blueTeamParticle, team == CreatedObjectTeamType::Blue);
}

void CreatedObject::OnDead() {
    DeleteEntity();
    if (!CreatedObjectLevel || !_createdObjectEmoji) return;
    CreatedObjectLevel->OnDead();
    _createdObjectEmoji->OnDead();
    Show(redTeamParticle, false);
    Show(blueTeamParticle, false);
}

void CreatedObject::RestartSound() {
    if (_source) creatures::RestartVoice(*_source);
}

}
