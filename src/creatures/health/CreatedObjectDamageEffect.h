#pragma once

#include <vector>

#include "Prelude.h"
#include "platform/core/Color.h"

namespace platform {
class Visual;
}

namespace creatures {

class IDamageble;

/// Flashes a model when its object is hit. The object must take damage from the start, so the spawner never adds one.
class CreatedObjectDamageEffect final : public Component {
public:
    static void Describe(Schema<CreatedObjectDamageEffect>& schema);

    /// Until this is called, a hit shows nothing.
    void SetUpDamageEffects(float blinkIntensity, float blinkDuration);
    /// Takes in the renderers of the model's direct children.
    void AddSkinMeshRenderer(const SceneObject& model);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void OnDamageTaken(SceneObject* /*attacker*/) { _blinkTimer = _blinkDuration; }

    Ref<SceneObject> modelTrasnform;

    std::vector<Ref<Visual>> _skinMeshRenderer;
    std::vector<Color> _defaultColor;  // one for each renderer
    float _blinkIntensity = 0;
    float _blinkDuration = 0;  // seconds
    float _blinkTimer = 0;
    Ref<IDamageble> _iDamageble;
};

}
