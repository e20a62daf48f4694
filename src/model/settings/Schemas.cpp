// What designers may write in each of an entry's settings records.

#include "model/CreatedObject_SO.h"
#include "platform/audio/AudioClip.h"
#include "platform/outside/adverts/PromotedGames.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Sprite.h"

namespace model {

// These names apply when the record is written out as a map; the short form, a bare tag, is
// handled by Read below.
void UrlSettings::Describe(Schema<UrlSettings>& schema) {
    schema.Field("TargetURL", &UrlSettings::TargetURL);
    schema.Field("UrlIcon", &UrlSettings::UrlIcon);
}

// The tag is resolved while the entry is being read, so whoever uses the record later finds an
// ordinary link and icon, whichever form was written.
void Read(const Node& node, UrlSettings& settings, const Reading& reading) {
    // The qualified call picks the general reader, which goes by Describe. An unqualified one
    // would find this overload again and never end.
    if (node.IsMap()) return platform::Read<UrlSettings>(node, settings, reading);
    const PromotedGame* game = reading.content.Settings<PromotedGames>().Find(node.Text());
    // This has to leave the function, as the next line reads through the pointer.
    if (game == nullptr) node.FailExpecting("the tag of a promoted game");
    // Filled by position, so TargetURL must stay declared before UrlIcon. Both fields are replaced
    // together.
    settings = {game->storePage, game->icon};
}

void PanelSettings::Describe(Schema<PanelSettings>& schema) {
    // The template that the cell opens. It is separate from the entry's own model, which may be
    // null for this kind.
    schema.Field("Panel", &PanelSettings::Panel);
    schema.Field("PanelIcon", &PanelSettings::PanelIcon);
}

void Entity2dSettings::Describe(Schema<Entity2dSettings>& schema) {
    schema.Field("EntitySprite", &Entity2dSettings::EntitySprite);
    // Starts at zero rather than one, so the entry of a flat character has to write it for the
    // picture to have any size; the same goes for EntityColliderSize.
    schema.Field("EntitySpriteScale", &Entity2dSettings::EntitySpriteScale);
    schema.Field("EntitySpriteOffset", &Entity2dSettings::EntitySpriteOffset);
    schema.Field("EntityClip", &Entity2dSettings::EntityClip);
    schema.Field("EntityColliderSize", &Entity2dSettings::EntityColliderSize);
    schema.Field("EntityColliderCenter", &Entity2dSettings::EntityColliderCenter);
}

void BossSettings::Describe(Schema<BossSettings>& schema) {
    // Needs no limit here, because anything below 1 counts as 1: both 0.5 and the default 0 give a
    // boss of scale 1.
    schema.Field("BossScale", &BossSettings::BossScale);
    // This record and the next are bound by their own Describe functions, so a boss's values are
    // listed and limited just as an ordinary creature's are. Filling the entry's outer records
    // instead does not change how a boss fights or walks.
    schema.Field("AttackSettings", &BossSettings::AttackSettings);
    schema.Field("MovementSettings", &BossSettings::MovementSettings);
    schema.Field("BossSprite", &BossSettings::BossSprite);
}

void WeaponSettings::Describe(Schema<WeaponSettings>& schema) {
    // Points to another catalogue entry, whose ProjectileSettings give the kind and the capsule of
    // the shot. Its speed and damage are written here, so two weapons can share one projectile and
    // still hit differently.
    schema.Field("Projectile", &WeaponSettings::Projectile);
    schema.Field("AudioClip", &WeaponSettings::AudioClip);
    // Zero is accepted for both times, and means no wait.
    schema.Field("ReloadTime", &WeaponSettings::ReloadTime).AtLeast(0);
    schema.Field("TimeBetweenShots", &WeaponSettings::TimeBetweenShots).AtLeast(0);
    schema.Field("ProjectileSpeed", &WeaponSettings::ProjectileSpeed);
    schema.Field("ProjectileDamage", &WeaponSettings::ProjectileDamage);
    schema.Field("ClipCapacity", &WeaponSettings::ClipCapacity).AtLeast(0);
    schema.Field("WeaponOffset", &WeaponSettings::WeaponOffset);
}

void HelicopterSettings::Describe(Schema<HelicopterSettings>& schema) {
    // Read for helicopters only, since a plane takes the material in its CarSettings.
    schema.Field("PhysicMaterial", &HelicopterSettings::PhysicMaterial);
    schema.Field("MaxSpeed", &HelicopterSettings::MaxSpeed);
    schema.Field("AngleSpeed", &HelicopterSettings::AngleSpeed);
    schema.Field("RollMultiplier", &HelicopterSettings::RollMultiplier);
    schema.Field("RollSpeed", &HelicopterSettings::RollSpeed);
    schema.Field("IdleRollValue", &HelicopterSettings::IdleRollValue);
    schema.Field("IdleRollSpeed", &HelicopterSettings::IdleRollSpeed);
    schema.Field("UpForce", &HelicopterSettings::UpForce);
    schema.Field("ForwardForce", &HelicopterSettings::ForwardForce);
    schema.Field("ForwardForceMultiplier", &HelicopterSettings::ForwardForceMultiplier);
    schema.Field("BackwardForceMultiplier", &HelicopterSettings::BackwardForceMultiplier);
    schema.Field("MaxForwardForce", &HelicopterSettings::MaxForwardForce);
    schema.Field("ColliderCenter", &HelicopterSettings::ColliderCenter);
    // The one limit in this record: a box cannot have a negative side, while the centre, the sway
    // and the forces may point either way.
    schema.Field("ColliderSize", &HelicopterSettings::ColliderSize).AtLeast(0);
}

void MovementSettings::Describe(Schema<MovementSettings>& schema) {
    // Doubles as the reach of the creature's blows, so raising it makes the creature both halt and
    // strike from further off.
    schema.Field("StoppingDistance", &MovementSettings::StoppingDistance).AtLeast(0);
    schema.Field("MovementSpeed", &MovementSettings::MovementSpeed).AtLeast(0);
    // In degrees a second: at 120, a half turn takes 1.5 seconds.
    schema.Field("AngularSpeed", &MovementSettings::AngularSpeed).AtLeast(0);
    schema.Field("MaxRandomDistance", &MovementSettings::MaxRandomDistance).AtLeast(0);
    // Added to the stopping distance for each kill, so with a distance of 2 and a bonus of 0.1,
    // five kills give 2.5. The limit keeps kills from shortening the reach.
    schema.Field("StoppingDistanceBonus", &MovementSettings::StoppingDistanceBonus).AtLeast(0);
}

// Each limit looks at one field alone, so keeping the lower value of a pair, such as
// AttackDelayMin, at or below the upper one is up to whoever writes the entry.
void AttackSettings::Describe(Schema<AttackSettings>& schema) {
    schema.Field("MinDamage", &AttackSettings::MinDamage).AtLeast(0);
    schema.Field("MaxDamage", &AttackSettings::MaxDamage).AtLeast(0);
    // The two multipliers bound the random draw that scales MinDamage: with a MinDamage of 10 and
    // multipliers of 0.8 and 1.2, a blow deals between 8 and 12.
    schema.Field("MinDamageMultiplier", &AttackSettings::MinDamageMultiplier).AtLeast(0);
    schema.Field("MaxDamageMultiplier", &AttackSettings::MaxDamageMultiplier).AtLeast(0);
    schema.Field("AttackDelayMin", &AttackSettings::AttackDelayMin).AtLeast(0);
    schema.Field("AttackDelayMax", &AttackSettings::AttackDelayMax).AtLeast(0);
    schema.Field("UpgradeMultiplier", &AttackSettings::UpgradeMultiplier).AtLeast(0);
}

void DamageEffectSettings::Describe(Schema<DamageEffectSettings>& schema) {
    schema.Field("BlinkDuration", &DamageEffectSettings::BlinkDuration);
    schema.Field("BlinkIntencity", &DamageEffectSettings::BlinkIntencity);
}

void ObjectCapsuleCollider::Describe(Schema<ObjectCapsuleCollider>& schema) {
    // The switch for the whole record: while it is off, the creature keeps the capsule of its root
    // template.
    schema.Field("NeedToChangeCapsuleCollider", &ObjectCapsuleCollider::NeedToChangeCapsuleCollider);
    schema.Field("ColliderCenter", &ObjectCapsuleCollider::ColliderCenter);
    // Zero has to pass here and for the height, as it is the default that a record with the switch
    // off still holds.
    schema.Field("Radius", &ObjectCapsuleCollider::Radius).AtLeast(0);
    schema.Field("Height", &ObjectCapsuleCollider::Height).AtLeast(0);
}

void CarSettings::Describe(Schema<CarSettings>& schema) {
    // Used for planes as well, so a plane's entry needs this field although the rest of the record
    // is about driving.
    schema.Field("PhysicMaterial", &CarSettings::PhysicMaterial);
    schema.Field("MotorForce", &CarSettings::MotorForce);
    // The threshold for run-over kills, set apart from MotorForce so that a strong engine need not
    // make a car deadlier.
    schema.Field("KillMotorForce", &CarSettings::KillMotorForce);
    schema.Field("MaxSteeringAngle", &CarSettings::MaxSteeringAngle);
    schema.Field("BrakeForce", &CarSettings::BrakeForce);
    schema.Field("StopSpeedThreshold", &CarSettings::StopSpeedThreshold);
}

void HealthSettings::Describe(Schema<HealthSettings>& schema) {
    schema.Field("StartHealth", &HealthSettings::StartHealth).AtLeast(0);
    schema.Field("DeathDuration", &HealthSettings::DeathDuration);
    schema.Field("UpgradeMultiplier", &HealthSettings::UpgradeMultiplier).AtLeast(0);
    schema.Field("ColliderSize", &HealthSettings::ColliderSize);
    // A hit plays one effect out of this list, so a longer list gives more variety, not more
    // effects at a time.
    schema.Field("BloodParticles", &HealthSettings::BloodParticles);
}

void ProjectileSettings::Describe(Schema<ProjectileSettings>& schema) {
    // Written as one of the names in NamesOf(ProjectileType), which follow the order of the
    // enumerators.
    schema.Field("Type", &ProjectileSettings::Type);
    schema.Field("HitEffect", &ProjectileSettings::HitEffect);
    schema.Field("FallDirection", &ProjectileSettings::FallDirection);
    schema.Field("ColliderCenter", &ProjectileSettings::ColliderCenter);
    schema.Field("ColliderRadius", &ProjectileSettings::ColliderRadius).AtLeast(0);
    schema.Field("ColliderHeight", &ProjectileSettings::ColliderHeight).AtLeast(0);
    // Counts for grenades alone; other projectiles can leave it at zero.
    schema.Field("TimeToExplode", &ProjectileSettings::TimeToExplode).AtLeast(0);
}

}
