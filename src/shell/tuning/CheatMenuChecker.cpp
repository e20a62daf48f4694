/*
 * Looks along the crosshair every frame and raises OnEntityChecked when it takes hold of a
 * playable creature.
 */
#include "shell/tuning/CheatMenuChecker.h"

#include "model/CreatedObject.h"
#include "model/PlayableCreature.h"

namespace shell {

void CheatMenuChecker::Describe(Schema<CheatMenuChecker>& schema) {
    schema.Field("rayLength", &CheatMenuChecker::rayLength).AtLeast(0);
    schema.Field("rayLayer", &CheatMenuChecker::rayLayer);
}

void CheatMenuChecker::OnFrame() {
    const SceneObject* aimed = _crosshair.AimedObject(rayLength, rayLayer);
    if (aimed == nullptr) {
        _currentEntity = nullptr;
        return;
    }
    // Without this return the event would be raised again on every frame that the crosshair rests
    // on the same creature.
    if (_currentEntity) return;

    auto* entity = aimed->GetComponent<model::CreatedObject>();
    if (entity == nullptr || !IsPlayableCreature(entity->CreatedObjectType)) return;
    _currentEntity = entity;
    OnEntityChecked.Raise(*entity);
}

}
