#pragma once

#include <vector>

#include "Prelude.h"

namespace platform {
class ParticleEffect;
}

namespace model {

/// The hit points of anything that can be hurt.
struct HealthSettings {
    static void Describe(Schema<HealthSettings>& schema);

    float StartHealth = 0;
    float DeathDuration = 0;
    float UpgradeMultiplier = 0;  // growth of the health with each level
    Vec3 ColliderSize{0};
    std::vector<TemplateOf<ParticleEffect>> BloodParticles;  // a hit plays one of them
};

}
