#pragma once

#include <vector>

#include "Prelude.h"

namespace platform {
class AudioClip;
class AudioSource;
class ParticleEffect;
class Sprite;
class SpriteRenderer;
}

namespace creatures {

class CreatedObjectHealth;

/// The badge that holds a creature's level. Each level makes the creature bigger, tougher and stronger, and heals it.
class CreatedObjectLevel final : public Component {
public:
    static void Describe(Schema<CreatedObjectLevel>& schema);

    void SetUpLevelObject(CreatedObjectHealth& health, const Vec3& levelSpriteOffset, const Vec3& levelSpriteScale);

    // A step beyond either end does nothing.
    void IncreaseLevel(Ease ease, float scaleDuration);
    void DecreaseLevel(Ease ease, float scaleDuration);

    int CurrentLevel() const { return _currentLevel; }
    bool IsMaxLevel() const { return _currentLevel == maxLevel; }
    bool IsMinLevel() const { return _currentLevel == 0; }

    void OnDead() { Object().Destroy(); }

private:
    void OnCreate() override;

    void OnEntityKilledTarget();
    /// `step` is 1 or -1.
    void StepLevel(int step, Ease ease, float scaleDuration);
    void SetLevelSprite();

    std::vector<const Sprite*> levelSprites;  // from level 0
    Ref<SpriteRenderer> spriteRenderer;
    int maxLevel = 8;
    Ref<ParticleEffect> levelUpEffect;
    const AudioClip* levelUpClip = nullptr;

    Ref<AudioSource> _source;
    int _currentLevel = 0;
    Ref<CreatedObjectHealth> _health;
};

}
