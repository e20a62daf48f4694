#pragma once

#include "Prelude.h"

namespace platform {
class ParticleEffect;
class SpriteRenderer;
}
namespace model {
class CreatedObject_SO;
}

namespace modes {

/// A stand that shows a catalogue entry on a turntable, and hands it to the player who walks in, free or for an advert.
class PickableItem final : public Component {
public:
    static void Describe(Schema<PickableItem>& schema);

    /// Counts as a choice from the catalogue.
    static inline Event<const model::CreatedObject_SO&> OnItemPick;

    /// With `isForAd` it only asks for the advert, whose completion calls this again without.
    void PickItem(const Template* model, const model::CreatedObject_SO& createdObjectSo, bool isForAd);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void SetShown(bool shown);
    void PlayBurst();

    const model::CreatedObject_SO* currentCreatedObject = nullptr;
    TemplateOf<ParticleEffect> pickEffect;
    Ref<ParticleEffect> itemEffect;
    Ref<SpriteRenderer> adImage;
    Ref<SceneObject> spawnPoint;  // the turntable
    float _rotationSpeed = 0;     // degrees a second
    float timeToReappear = 0;     // seconds
    bool _isForAd = false;
    Event<> onPick;

    Ref<ParticleEffect> _pickItemEffect;
    Ref<SceneObject> _object;  // the model on show
    float _timeToReapperCounter = 0;
    Ref<Collider> _collider;
};

}
