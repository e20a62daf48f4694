/*
 * Keeps a creature's level and changes the creature along with it. A kill reported by the health
 * raises the level through IncreaseLevel. Steps up and down share StepLevel for the sprite, sound,
 * effect and size, after which the health and the attack are told to follow. SetUpLevelObject has
 * to come before any step, since it stores the health through which the attack and the creature
 * are reached.
 */
#include "creatures/badges/CreatedObjectLevel.h"

#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"

namespace creatures {
namespace {

constexpr float kGrowthAfterKill = 1;  // seconds

}

void CreatedObjectLevel::Describe(Schema<CreatedObjectLevel>& schema) {
    schema.Field("levelSprites", &CreatedObjectLevel::levelSprites).NotEmpty();
    schema.Field("spriteRenderer", &CreatedObjectLevel::spriteRenderer).Required();
    schema.Field("maxLevel", &CreatedObjectLevel::maxLevel).AtLeast(0);
    schema.Field("levelUpEffect", &CreatedObjectLevel::levelUpEffect).Required();
    schema.Field("levelUpClip", &CreatedObjectLevel::levelUpClip).Required();
    schema.Command("OnEntityKilledTarget", &CreatedObjectLevel::OnEntityKilledTarget);
    schema.Needs<AudioSource>();
    schema.Check([](const CreatedObjectLevel& badge) {
        // Levels count from 0, so a maxLevel of 8 needs nine sprites: 9 > 8 passes, 8 > 8 does
        // not.
        const bool isComplete = std::ssize(badge.levelSprites) > badge.maxLevel;
        return isComplete ? "" : "levelSprites needs a picture for each level from 0 to maxLevel";
    });
}

void CreatedObjectLevel::SetUpLevelObject(CreatedObjectHealth& health, const Vec3& levelSpriteOffset,
                                          const Vec3& levelSpriteScale) {
    _health = health;
    health.OnEntityKilledTargetEvent.Subscribe(*this, &CreatedObjectLevel::OnEntityKilledTarget);
    spriteRenderer->Object().SetLocalPosition(levelSpriteOffset);
    spriteRenderer->Object().SetLocalScale(levelSpriteScale);
    SetLevelSprite();
}

void CreatedObjectLevel::IncreaseLevel(Ease ease, float scaleDuration) {
    if (IsMaxLevel()) return;
    StepLevel(1, ease, scaleDuration);
    // Reached only when the level has really moved, so health and damage take as many steps as the
    // level does.
    _health->HealthIncreaseWithLevel();
    _health->Attack->IncreaseDamageWithLevel();
}

void CreatedObjectLevel::DecreaseLevel(Ease ease, float scaleDuration) {
    if (IsMinLevel()) return;
    StepLevel(-1, ease, scaleDuration);
    _health->HealthDecreaseWithLevel();
    _health->Attack->DecreaseDamageWithLevel();
}

void CreatedObjectLevel::OnCreate() { _source = Require<AudioSource>(); }

void CreatedObjectLevel::OnEntityKilledTarget() {
    // The dead gain no level, even if a kill is still reported for them.
    if (!_health->IsDeadFlag()) IncreaseLevel(Ease::InOutQuad, kGrowthAfterKill);
}

void CreatedObjectLevel::StepLevel(int step, Ease ease, float scaleDuration) {
    _currentLevel += step;
    SetLevelSprite();
    _source->PlayOneShot(levelUpClip);
    levelUpEffect->Play();

    // The sign of the step makes one formula serve both ways: with a ScaleDelta of 0.1, a creature
    // at scale 1 goes to 1.1 on a step up, and from 1.1 back to 1 on a step down.
    const float growth = static_cast<float>(step) * _health->Attack->CreatedObject->CurrentObjectData->ScaleDelta;
    // The creature is what grows, not the badge's own object.
    SceneObject& creature = _health->Object();
    TweenScale(creature, creature.LocalScale() + growth, scaleDuration).Eased(ease);
}

void CreatedObjectLevel::SetLevelSprite() {
    spriteRenderer->Object().SetActive(true);
    // The guards in IncreaseLevel and DecreaseLevel keep the level from 0 to maxLevel, and the
    // schema's check asks for a sprite for each; at() throws if that is ever broken.
    spriteRenderer->sprite = levelSprites.at(_currentLevel);
}

}
