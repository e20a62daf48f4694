/*
 * Pops a sprite over a creature and shrinks it away again. SetUpComponents ties the badge to the
 * attack, the health and the movement, whose events end in ShowEmoji with a sprite for each, as
 * does the idle timer that OnFrame runs. ShowEmoji grows the image from 0 to 1, and the end of
 * that tween calls Shrink, which takes it back to 0.
 */
#include "creatures/badges/CreatedObjectEmoji.h"

#include "creatures/CreatedEntityObjectMovement.h"
#include "creatures/IDamageble.h"
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "platform/render/SpriteRenderer.h"

namespace creatures {

void CreatedObjectEmoji::Describe(Schema<CreatedObjectEmoji>& schema) {
    schema.Field("emojiImage", &CreatedObjectEmoji::emojiImage).Required();
    schema.Field("emojiAppearEase", &CreatedObjectEmoji::emojiAppearEase);
    schema.Field("emojiAppearTime", &CreatedObjectEmoji::emojiAppearTime).AtLeast(0);
    schema.Field("idleEmojiTimer", &CreatedObjectEmoji::idleEmojiTimer).Above(0);
    schema.Field("idleEmojies", &CreatedObjectEmoji::idleEmojies).NotEmpty();
    schema.Field("attackEmoji", &CreatedObjectEmoji::attackEmoji).Required();
    schema.Field("walkToPlayerEmoji", &CreatedObjectEmoji::walkToPlayerEmoji).Required();
    schema.Field("onDamageEmoji", &CreatedObjectEmoji::onDamageEmoji).Required();
}

void CreatedObjectEmoji::SetUpComponents(IDamageble& health, CreatedEntityObjectMovement& movement,
                                         CreatedEntityObjectAttack& attack, const Vec3& emojiOffset, bool needEmoji) {
    attack.OnAttackActionStarted.Subscribe(*this, &CreatedObjectEmoji::OnAttackEvent);
    health.OnDamageTaken.Subscribe(*this, &CreatedObjectEmoji::OnDamageTaken);
    movement.OnWalkToMe.Subscribe(*this, &CreatedObjectEmoji::OnWalkToMe);
    emojiImage->Object().SetLocalPosition(emojiOffset);
    _needEmoji = needEmoji;
}

void CreatedObjectEmoji::ShowEmoji(const Sprite* sprite) {
    // Any request restarts the idle wait: with a timer of 10, a hit after 9 seconds puts the next
    // idle face 10 seconds after the hit. OnIdleEmoji relies on it too, or it would fire on every
    // frame once due.
    _idleEmojiTimerCounter = 0;
    if (!_needEmoji || !emojiImage) return;
    emojiImage->sprite = sprite;

    // An all-fight asks once for every creature there is; one fresh pop serves them all.
    const uint64_t frame = GetWorld().Time().Frame();
    // The sprite is already replaced by now, so the last request of a frame decides the face.
    // Before the first pop _popFrame is empty and equals no frame, not even 0.
    if (_popFrame == frame) return;
    _popFrame = frame;
    // Either half may still be running, and an old shrink would work against the new growth.
    _pop.Kill();
    _pop = TweenScale(emojiImage->Object(), 1, emojiAppearTime).From(0).Eased(emojiAppearEase);
    _pop.OnComplete(*this, &CreatedObjectEmoji::Shrink);
}

void CreatedObjectEmoji::OnFrame() {
    if (!_needEmoji) return;
    _idleEmojiTimerCounter += DeltaTime();
    if (_idleEmojiTimerCounter >= idleEmojiTimer) OnIdleEmoji();
}

void CreatedObjectEmoji::OnIdleEmoji() { ShowEmoji(GetRandom().Pick(idleEmojies)); }

void CreatedObjectEmoji::Shrink() {
    // Kept in _pop as well, so that ShowEmoji can kill this half.
    _pop = TweenScale(emojiImage->Object(), 0, emojiAppearTime).Eased(emojiAppearEase);
}

}
