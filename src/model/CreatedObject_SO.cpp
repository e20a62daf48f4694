/*
 * Ties the fields of a catalogue entry to their names in content, and sets limits on those where a
 * zero or negative value makes no sense. The settings records have field lists and limits of their
 * own, so here they are bound whole. A last check looks at several fields together: it asks
 * whether the entry's model suits its kind, which no limit on a single field can express.
 */
#include "model/CreatedObject_SO.h"

#include "model/spawner/TemplateContracts.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"

namespace model {
namespace {

// Returns the complaint about the entry as text, or empty text when there is none.
// MissingFromModel is asked only once the model is known to exist.
std::string ProblemWithModel(const CreatedObject_SO& entry) {
    const CreatedObjectType type = entry.GetCreatedObjectType();
    // These two kinds are cells of the catalogue and are never spawned, so a null model is no
    // mistake for them.
    if (type == CreatedObjectType::Url || type == CreatedObjectType::Panel) return {};
    if (entry.Model() == nullptr) return fmt::format("the entry '{}' has no model", entry.ModelName());
    const std::string missing = MissingFromModel(entry);
    // Empty text is passed on as it is; wrapping it in the message would turn a good entry into a
    // faulty one.
    return missing.empty() ? missing : fmt::format("the model of '{}' lacks {}", entry.ModelName(), missing);
}

}

// The quoted names belong to the content: a member can be renamed freely, but a changed string no
// longer matches the entries already written.
void CreatedObject_SO::Describe(Schema<CreatedObject_SO>& schema) {
    // Unlock progress is saved under this value, so giving an entry a new name parts it from the
    // progress that players have made.
    schema.Field("modelName", &CreatedObject_SO::modelName);
    schema.Field("model", &CreatedObject_SO::model);
    // NamesOf lists the kinds in the order of the enumerators, so a new kind has to take the same
    // position in both.
    schema.Field("createdObjectType", &CreatedObject_SO::createdObjectType);
    schema.Field("ModelIcon", &CreatedObject_SO::ModelIcon);
    schema.Field("EntitySpawnClip", &CreatedObject_SO::EntitySpawnClip);
    schema.Field("MinScale", &CreatedObject_SO::MinScale).Above(0);
    schema.Field("MaxScale", &CreatedObject_SO::MaxScale).Above(0);
    schema.Field("ScaleDelta", &CreatedObject_SO::ScaleDelta);
    schema.Field("LevelSpriteOffset", &CreatedObject_SO::LevelSpriteOffset);
    schema.Field("EmojiSpriteOffset", &CreatedObject_SO::EmojiSpriteOffset);
    schema.Field("NeedEmoji", &CreatedObject_SO::NeedEmoji);
    schema.Field("NeedBoxColliderForProps", &CreatedObject_SO::NeedBoxColliderForProps);
    schema.Field("IsItTunling", &CreatedObject_SO::IsItTunling);
    schema.Field("LevelSpriteScale", &CreatedObject_SO::LevelSpriteScale);
    schema.Field("SpawnOffset", &CreatedObject_SO::SpawnOffset);
    schema.Field("ModelCellScale", &CreatedObject_SO::ModelCellScale).Above(0);
    schema.Field("ModelScale", &CreatedObject_SO::ModelScale);
    schema.Field("ModelCellRotation", &CreatedObject_SO::ModelCellRotation);
    schema.Field("ModelCellOffset", &CreatedObject_SO::ModelCellOffset);
    schema.Field("PickModelSpawnOffset", &CreatedObject_SO::PickModelSpawnOffset);
    schema.Field("PickModelSpawnScale", &CreatedObject_SO::PickModelSpawnScale);
    // Zero is allowed for the price, the timer and the reward count, and is the default of all
    // three.
    schema.Field("Cost", &CreatedObject_SO::Cost).AtLeast(0);
    schema.Field("ModelCellTimerDelay", &CreatedObject_SO::ModelCellTimerDelay).AtLeast(0);
    schema.Field("NeedToWatchRewards", &CreatedObject_SO::NeedToWatchRewards).AtLeast(0);
    schema.Field("BeautifulOutlineWidth", &CreatedObject_SO::BeautifulOutlineWidth);
    schema.Field("UrlSettings", &CreatedObject_SO::UrlSettings);
    schema.Field("PanelSettings", &CreatedObject_SO::PanelSettings);
    schema.Field("Entity2dSettings", &CreatedObject_SO::Entity2dSettings);
    schema.Field("BossSettings", &CreatedObject_SO::BossSettings);
    schema.Field("WeaponSettings", &CreatedObject_SO::WeaponSettings);
    schema.Field("HelicopterSettings", &CreatedObject_SO::HelicopterSettings);
    schema.Field("PlaneSettings", &CreatedObject_SO::PlaneSettings);
    schema.Field("MovementSettings", &CreatedObject_SO::MovementSettings);
    schema.Field("AttackSettings", &CreatedObject_SO::AttackSettings);
    schema.Field("DamageEffectSettings", &CreatedObject_SO::DamageEffectSettings);
    schema.Field("ObjectCapsuleCollider", &CreatedObject_SO::ObjectCapsuleCollider);
    schema.Field("CarSettings", &CreatedObject_SO::CarSettings);
    schema.Field("HealthSettings", &CreatedObject_SO::HealthSettings);
    schema.Field("ProjectileSettings", &CreatedObject_SO::ProjectileSettings);
    schema.Check(ProblemWithModel);
}

}
