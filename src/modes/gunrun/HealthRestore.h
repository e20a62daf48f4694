#pragma once

#include "Prelude.h"

namespace platform {
class ParticleEffect;
}

namespace modes {

/// Heals the player who walks into it, once.
class HealthRestore final : public Component {
public:
    static void Describe(Schema<HealthRestore>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    float healthBonus = 0;
    TemplateOf<ParticleEffect> pickUpEffect;
};

}
