/*
 * Runs a stand through its cycle of shown, picked, hidden and shown again. OnStart builds the
 * model under the turntable, and a player entering the trigger leads to PickItem. A free pick
 * hides the stand and raises both events, while an advert stand hands over to Ads and stays as it
 * is until PickItem is called again. OnFrame counts the hidden time and keeps the turntable
 * moving.
 */
#include "modes/pickups/PickableItem.h"

#include "model/CreatedObject_SO.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "player/movement/PlayerMovement.h"
#include "services/adverts/Ads.h"

namespace modes {
namespace {

/// Some models bring their own body or agent, which would drop them through the turntable or stand them on the ground.
void MakeOrnament(const SceneObject& model) {
    for (NavAgent* agent : model.GetComponentsInChildren<NavAgent>()) agent->SetEnabled(false);
    for (RigidBody* body : model.GetComponentsInChildren<RigidBody>()) body->SetKinematic(true);
    // This reaches only the model's own colliders. The one that senses the player sits on the
    // stand, outside the model.
    for (Collider* collider : model.GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
}

}

void PickableItem::Describe(Schema<PickableItem>& schema) {
    schema.Field("currentCreatedObject", &PickableItem::currentCreatedObject).Required();
    schema.Field("pickEffect", &PickableItem::pickEffect).Required();
    schema.Field("itemEffect", &PickableItem::itemEffect).Required();
    schema.Field("adImage", &PickableItem::adImage).Required();
    schema.Field("spawnPoint", &PickableItem::spawnPoint).Required();
    schema.Field("_rotationSpeed", &PickableItem::_rotationSpeed);
    schema.Field("timeToReappear", &PickableItem::timeToReappear).AtLeast(0);
    schema.Field("_isForAd", &PickableItem::_isForAd);
    schema.Field("onPick", &PickableItem::onPick);
    schema.Needs<Collider>();
    schema.Check([](const PickableItem& stand) {
        const model::CreatedObject_SO& entry = *stand.currentCreatedObject;
        // OnStart dereferences the model without a test, and a scale near zero would leave a stand
        // that looks empty.
        const bool canBeSeen = entry.Model() != nullptr && !IsNearZero(entry.PickModelSpawnScale);
        return canBeSeen ? "" : "an entry on a stand needs a model and a PickModelSpawnScale";
    });
}

void PickableItem::OnCreate() { _collider = Require<Collider>(); }

void PickableItem::OnStart() {
    adImage->Object().SetActive(_isForAd);
    _object = GetWorld().Instantiate(*currentCreatedObject->Model(), &*spawnPoint);
    _object->SetLocalPosition(currentCreatedObject->PickModelSpawnOffset);
    _object->SetLocalScale(currentCreatedObject->PickModelSpawnScale);
    MakeOrnament(*_object);
}

void PickableItem::OnFrame() {
    // The model's active state doubles as the mark of a picked stand, so the counter runs only
    // while it is hidden.
    if (_object && !_object->IsActive()) {
        _timeToReapperCounter += DeltaTime();
        if (_timeToReapperCounter >= timeToReappear) {
            // Back to zero, so that the next pick waits the full time again.
            _timeToReapperCounter = 0;
            SetShown(true);
        }
    }
    const Quat turn = AngleAxis(_rotationSpeed * DeltaTime(), kUp);
    // At 90 degrees a second, a frame of 0.02 seconds adds 1.8 degrees. Normalizing stops rounding
    // errors from building up over many such products.
    spawnPoint->SetLocalRotation(glm::normalize(spawnPoint->LocalRotation() * turn));
}

void PickableItem::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<player::PlayerMovement>() == nullptr) return;
    PickItem(currentCreatedObject->Model(), *currentCreatedObject, _isForAd);
}

void PickableItem::PickItem(const Template* model, const model::CreatedObject_SO& createdObjectSo, bool isForAd) {
    if (isForAd) return services::Ads::Singleton->PickItemAd(*this, model, createdObjectSo);
    SetShown(false);
    PlayBurst();
    onPick.Raise();
    OnItemPick.Raise(createdObjectSo);
}

void PickableItem::SetShown(bool shown) {
    // The collider goes with the model, so a hidden stand cannot be picked a second time.
    _collider->SetEnabled(shown);
    _object->SetActive(shown);
    // Showing the stand again must not bring up the advert image on one that is free.
    adImage->Object().SetActive(shown && _isForAd);
    if (shown) {
        itemEffect->Play();
    } else {
        itemEffect->Stop();
    }
}

void PickableItem::PlayBurst() {
    // The first pick creates the effect at the stand, and later picks replay that same one instead
    // of adding more.
    if (_pickItemEffect) {
        _pickItemEffect->Play();
    } else {
        _pickItemEffect = GetWorld().Instantiate(*pickEffect, Object().Position()).Require<ParticleEffect>();
    }
}

}
