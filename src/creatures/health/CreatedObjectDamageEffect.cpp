/*
 * Tints a model's renderers after a hit and fades the tint out over the blink time. A hit only
 * sets the timer, and OnFrame does the drawing and then the return to the stored colours. The
 * subscription lasts from OnEnable to OnDisable, so hits taken while disabled start no flash.
 */
#include "creatures/health/CreatedObjectDamageEffect.h"

#include "creatures/IDamageble.h"
#include "platform/render/Visual.h"

namespace creatures {

void CreatedObjectDamageEffect::Describe(Schema<CreatedObjectDamageEffect>& schema) {
    schema.Field("modelTrasnform", &CreatedObjectDamageEffect::modelTrasnform).Required();
    schema.Needs<IDamageble>();
}

void CreatedObjectDamageEffect::SetUpDamageEffects(float blinkIntensity, float blinkDuration) {
    _blinkIntensity = blinkIntensity;
    _blinkDuration = blinkDuration;
}

void CreatedObjectDamageEffect::AddSkinMeshRenderer(const SceneObject& model) {
    for (const SceneObject* child : model.Children()) {
        if (auto* renderer = child->GetComponent<Visual>()) {
            _skinMeshRenderer.emplace_back(renderer);
            // Stored at the same index as its renderer, and read now, so a renderer taken in
            // during its own flash would keep the flash colour.
            _defaultColor.push_back(renderer->color);
        }
    }
}

void CreatedObjectDamageEffect::OnCreate() { _iDamageble = Require<IDamageble>(); }

void CreatedObjectDamageEffect::OnEnable() {
    _iDamageble->OnDamageTaken.Subscribe(*this, &CreatedObjectDamageEffect::OnDamageTaken);
}

void CreatedObjectDamageEffect::OnStart() { AddSkinMeshRenderer(*modelTrasnform); }

void CreatedObjectDamageEffect::OnFrame() {
    if (_blinkTimer > 0) {
        _blinkTimer -= DeltaTime();
        // With an intensity of 4 and 0.05 of 0.2 seconds left, the level is 4 * 0.25 = 1. A hit
        // with a blink duration of 0 leaves the timer at 0, so the division is not reached.
        const float level = _blinkIntensity * Clamp01(_blinkTimer / _blinkDuration);
        for (const Ref<Visual>& renderer : _skinMeshRenderer) renderer->color = {level, level, level, level};
    } else {
        for (size_t index = 0; index < _defaultColor.size(); ++index) {
            // Written in every frame without a flash, so a colour set elsewhere on these renderers
            // does not last.
            _skinMeshRenderer[index]->color = _defaultColor[index];
        }
    }
}

void CreatedObjectDamageEffect::OnDisable() {
    if (_iDamageble) _iDamageble->OnDamageTaken.Unsubscribe(*this, &CreatedObjectDamageEffect::OnDamageTaken);
}

}
