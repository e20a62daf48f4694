/*
 * Checks the level and emoji badges through the sprites they show and the effects they have on
 * their creature. Kills are faked by raising the attack's event, so no fight is needed, and the
 * arena is then run to set points in each animation. The badges go when the creature dies, so
 * their pictures may only be asked for before that.
 */
#include "creatures/CreatureTest.h"
#include "creatures/badges/CreatedObjectEmoji.h"
#include "platform/render/SpriteRenderer.h"

namespace creatures {
namespace {

class Badges : public CreatureTest {
protected:
    // Both lookups are dereferenced unchecked, so the creature must still have the badge. The word
    // template is needed because the expression depends on Badge.
    template <class Badge>
    static const SpriteRenderer& PictureOf(const CreatedObject& creature) {
        return *creature.Object()
                    .GetComponentInChildren<Badge>()
                    ->Object()
                    .template GetComponentInChildren<SpriteRenderer>();
    }
};

TEST_F(Badges, AKillRaisesTheLevelWhichHealsAndGrowsTheCreature) {
    CreatedObject& creature = Spawn();
    Settle();
    creature.Health->TakeDamage(60, nullptr, nullptr);

    creature.Attack->OnEntityKilledTargetEvent.Raise();
    // The hit left 40 of 100. The level fills the new maximum of 100 * 1.5, and does not merely
    // scale the 40 to 60.
    EXPECT_EQ(creature.Health->CurrentHealth(), 150);
    EXPECT_EQ(PictureOf<CreatedObjectLevel>(creature).sprite->Name(), "level-1");
    arena.Run(0.5F);
    EXPECT_NEAR(creature.Object().LocalScale().y, 1.1F, 0.01F);
    arena.Run(0.6F);
    EXPECT_THAT(creature.Object().LocalScale(), IsNear(Vec3(1.2F)));

    // One kill gave one level, so the second decrease finds the lowest level and must change
    // nothing.
    for (int step = 0; step < 2; ++step) creature.CreatedObjectLevel->DecreaseLevel(Ease::Linear, 0.25F);
    arena.Run(0.3F);
    EXPECT_TRUE(creature.CreatedObjectLevel->IsMinLevel());
    EXPECT_EQ(creature.Health->StartHealth(), 100);
    EXPECT_EQ(creature.Attack->GetValue(), 10);
    EXPECT_THAT(creature.Object().LocalScale(), IsNear(Vec3(1)));
}

TEST_F(Badges, TheLevelStopsAtEightAndBothBadgesGoAtDeath) {
    CreatedObject& creature = Spawn();
    Settle();
    // The ninth kill is one too many: health stays at about 2563 instead of growing to about 3844.
    for (int kill = 0; kill < 9; ++kill) creature.Attack->OnEntityKilledTargetEvent.Raise();
    EXPECT_TRUE(creature.CreatedObjectLevel->IsMaxLevel());
    EXPECT_FLOAT_EQ(creature.Health->StartHealth(), 100 * std::pow(1.5F, 8));

    creature.Health->Death();
    arena.Step();
    EXPECT_FALSE(creature.CreatedObjectLevel);
    EXPECT_EQ(creature.Object().GetComponentInChildren<CreatedObjectEmoji>(), nullptr);
    creature.Attack->OnEntityKilledTargetEvent.Raise();
}

TEST_F(Badges, ANewEmojiReplacesTheRunningPopAndPutsOffTheIdleOne) {
    CreatedObject& creature = Spawn({.speed = 0, .more = "NeedEmoji: true"});
    const SpriteRenderer& face = PictureOf<CreatedObjectEmoji>(creature);
    const auto size = [&] { return face.Object().LocalScale().x; };
    arena.Run(9);
    EXPECT_EQ(size(), 0);

    creature.Movement->OnWalkToMeAction();
    EXPECT_EQ(face.sprite->Name(), "love");
    arena.Run(0.6F);
    creature.Health->TakeDamage(1, &arena.Player(), nullptr);
    EXPECT_EQ(face.sprite->Name(), "ouch");
    EXPECT_EQ(size(), 0);
    arena.Run(0.7F);
    EXPECT_NEAR(size(), 1, 0.1F);

    // The idle emoji is counted from the last one shown: 9.7 seconds after the ouch there is
    // nothing yet, at 10.5 it is well out.
    arena.Run(9);
    EXPECT_EQ(size(), 0);
    arena.Run(0.8F);
    EXPECT_GT(size(), 0.5F);
    EXPECT_NE(face.sprite->Name(), "ouch");
}

TEST_F(Badges, AnEntryThatNeedsNoEmojiNeverShowsOne) {
    CreatedObject& creature = Spawn();
    creature.Health->TakeDamage(1, &arena.Player(), nullptr);
    const SceneObject& face = PictureOf<CreatedObjectEmoji>(creature).Object();
    // Eleven seconds cover both the answer to the hit and the time of an idle emoji.
    EXPECT_FALSE(arena.RunUntil([&] { return face.LocalScale().x > 0; }, 11));
}

}
}
