#pragma once

#include <string>

#include "Prelude.h"
#include "model/CreatedObjectType.h"
#include "model/settings/AttackSettings.h"
#include "model/settings/BossSettings.h"
#include "model/settings/CarSettings.h"
#include "model/settings/DamageEffectSettings.h"
#include "model/settings/Entity2dSettings.h"
#include "model/settings/HealthSettings.h"
#include "model/settings/HelicopterSettings.h"
#include "model/settings/MovementSettings.h"
#include "model/settings/ObjectCapsuleCollider.h"
#include "model/settings/PanelSettings.h"
#include "model/settings/ProjectileSettings.h"
#include "model/settings/UrlSettings.h"
#include "model/settings/WeaponSettings.h"

namespace model {

/// One entry of the catalogue, known by its address. Only the records that its type needs are read, and a spawned
/// object keeps its own copies of them.
class CreatedObject_SO final : public Asset {
public:
    enum class CarSubCategory { Cars, Helicopters, Tank, Planes };
    enum class PropsSubCategory { Interior, Ramps };
    enum class WeaponSubCategory { Pistols, Rifles, SMG, GrenadeLaunchers };

    static void Describe(Schema<CreatedObject_SO>& schema);

    /// Its unlock progress is saved under this name.
    const std::string& ModelName() const { return modelName; }
    /// Null only for an entry that is never spawned.
    const Template* Model() const { return model; }
    CreatedObjectType GetCreatedObjectType() const { return createdObjectType; }

    const Sprite* ModelIcon = nullptr;
    const AudioClip* EntitySpawnClip = nullptr;  // loops for as long as the creature lives
    Vec3 MinScale{1};
    Vec3 MaxScale{5};
    float ScaleDelta = 0.2F;              // the step of the scale tool, and of a level
    Vec3 LevelSpriteOffset{-0.5F, 3, 0};  // a boss, which has no level, shows its emoji here
    Vec3 EmojiSpriteOffset{-0.5F, 3, 0};
    bool NeedEmoji = false;
    bool NeedBoxColliderForProps = false;
    bool IsItTunling = false;  // spawning it restarts every looping voice, so that they sing in step
    Vec3 LevelSpriteScale{0.4F, 0.4F, 1};
    Vec3 SpawnOffset{0};        // from the point aimed at, in world axes
    float ModelCellScale = 90;  // the size that a Vornel grows to
    float ModelScale = 1;       // the size that an Entity grows to
    Vec3 ModelCellRotation{0};
    Vec3 ModelCellOffset{0};
    Vec3 PickModelSpawnOffset{0};  // on a pickup stand
    Vec3 PickModelSpawnScale{0};
    int Cost = 0;                   // coins
    float ModelCellTimerDelay = 0;  // seconds until it unlocks
    int NeedToWatchRewards = 0;
    int BeautifulOutlineWidth = 0;

    model::UrlSettings UrlSettings;
    model::PanelSettings PanelSettings;
    model::Entity2dSettings Entity2dSettings;
    model::BossSettings BossSettings;
    model::WeaponSettings WeaponSettings;
    model::HelicopterSettings HelicopterSettings;
    model::HelicopterSettings PlaneSettings;  // not read: planes too fly by HelicopterSettings
    model::MovementSettings MovementSettings;
    model::AttackSettings AttackSettings;
    model::DamageEffectSettings DamageEffectSettings;
    model::ObjectCapsuleCollider ObjectCapsuleCollider;
    model::CarSettings CarSettings;
    model::HealthSettings HealthSettings;
    model::ProjectileSettings ProjectileSettings;

private:
    std::string modelName;
    const Template* model = nullptr;
    CreatedObjectType createdObjectType = CreatedObjectType::Entity;
};

}
