#pragma once

#include "Prelude.h"

namespace platform {
class ParticleEffect;
}

namespace model {

enum class ProjectileType { Default, Rocket, Grenade };
inline EnumNames NamesOf(ProjectileType) { return {"Default", "Rocket", "Grenade"}; }

/// The kind, the capsule and the end of a projectile.
struct ProjectileSettings {
    static void Describe(Schema<ProjectileSettings>& schema);

    ProjectileType Type = ProjectileType::Default;
    TemplateOf<ParticleEffect> HitEffect;
    Vec3 FallDirection{0};
    Vec3 ColliderCenter{0};
    float ColliderRadius = 0;
    float ColliderHeight = 0;
    float TimeToExplode = 0;  // seconds, for a grenade
};

}
