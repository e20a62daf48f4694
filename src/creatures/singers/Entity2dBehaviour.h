#pragma once

#include "Prelude.h"
#include "model/settings/Entity2dSettings.h"

namespace platform {
class AudioSource;
class SpriteRenderer;
}

namespace creatures {

/// On the root of a flat character: gives it its picture and its collider, and keeps it singing until it dies.
class Entity2dBehaviour final : public Component {
public:
    void Setup(const model::Entity2dSettings& settings, SpriteRenderer& spriteRenderer);

    /// Lets the voice wind down.
    void AudioOff() { _isDead = true; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void AudioUpdate();

    Ref<AudioSource> _source;
    bool _isDead = false;
};

}
