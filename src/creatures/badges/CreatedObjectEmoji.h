#pragma once

#include <optional>
#include <vector>

#include "Prelude.h"

namespace platform {
class Sprite;
class SpriteRenderer;
}

namespace creatures {

class CreatedEntityObjectAttack;
class CreatedEntityObjectMovement;
class IDamageble;

/// The badge that pops a face over a creature when it picks a target, is hit or is called, and now and then when bored.
class CreatedObjectEmoji final : public Component {
public:
    static void Describe(Schema<CreatedObjectEmoji>& schema);

    void SetUpComponents(IDamageble& health, CreatedEntityObjectMovement& movement, CreatedEntityObjectAttack& attack,
                         const Vec3& emojiOffset, bool needEmoji);

    /// Replaces the pop that is running.
    void ShowEmoji(const Sprite* sprite);

    void OnDead() { Object().Destroy(); }

private:
    void OnFrame() override;

    void OnAttackEvent() { ShowEmoji(attackEmoji); }
    void OnDamageTaken(SceneObject* /*attacker*/) { ShowEmoji(onDamageEmoji); }
    void OnWalkToMe() { ShowEmoji(walkToPlayerEmoji); }
    void OnIdleEmoji();
    void Shrink();

    Ref<SpriteRenderer> emojiImage;
    Ease emojiAppearEase = Ease::OutQuad;
    float emojiAppearTime = 0;  // seconds, for each half of a pop
    float idleEmojiTimer = 10;  // seconds
    std::vector<const Sprite*> idleEmojies;
    const Sprite* attackEmoji = nullptr;
    const Sprite* walkToPlayerEmoji = nullptr;
    const Sprite* onDamageEmoji = nullptr;

    float _idleEmojiTimerCounter = 0;
    bool _needEmoji = false;
    Tween _pop;
    std::optional<uint64_t> _popFrame;  // in which the last pop began
};

}
