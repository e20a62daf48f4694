/*
 * Dresses a flat character from its settings and runs its looping voice. The source stays null
 * until Setup, so until then the restart event and the wind-down pass it by.
 */
#include "creatures/singers/Entity2dBehaviour.h"

#include "creatures/singers/TunlingsAudioController.h"
#include "creatures/singers/Voice.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"

namespace creatures {

void Entity2dBehaviour::Setup(const model::Entity2dSettings& settings, SpriteRenderer& spriteRenderer) {
    _source = Require<AudioSource>();
    StartVoice(*_source, settings.EntityClip);

    auto& collider = Require<BoxCollider>();
    collider.SetCenter(settings.EntityColliderCenter);
    collider.SetSize(settings.EntityColliderSize);

    // The offset goes to the renderer's parent and the scale to the renderer itself, so that
    // parent must exist.
    spriteRenderer.Object().Parent()->SetLocalPosition(settings.EntitySpriteOffset);
    spriteRenderer.Object().SetLocalScale(settings.EntitySpriteScale);
    spriteRenderer.sprite = settings.EntitySprite;
}

void Entity2dBehaviour::OnEnable() {
    TunlingsAudioController::AllTunlinSoundUpdate.Subscribe(*this, &Entity2dBehaviour::AudioUpdate);
}

void Entity2dBehaviour::OnFrame() {
    if (_isDead && _source) WindDownVoice(*_source, DeltaTime());
}

void Entity2dBehaviour::OnDisable() {
    // The event is static and outlives this component, so the subscription made on enabling has to
    // end here.
    TunlingsAudioController::AllTunlinSoundUpdate.Unsubscribe(*this, &Entity2dBehaviour::AudioUpdate);
}

void Entity2dBehaviour::AudioUpdate() {
    if (_source) RestartVoice(*_source);
}

}
