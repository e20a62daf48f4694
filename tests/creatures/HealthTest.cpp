/*
 * Hurts creatures by direct calls to TakeDamage and watches what follows in events, flags, effects
 * and colour. Events are checked right after the calls, while the animated answers need the arena
 * to run on. The attacker and the object marking the hit are separate arguments, and either may be
 * null.
 */
#include "creatures/CreatureTest.h"
#include "creatures/health/CalmarDamageAnimations.h"
#include "creatures/health/CreatedObjectDamageEffect.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"

namespace creatures {
namespace {

using Health = CreatureTest;
using testing::ElementsAre;

TEST_F(Health, TellsOfSurvivedHitsWithAnAttackerAndOfOneDeath) {
    CreatedObject& creature = Spawn();
    CreatedObjectHealth& health = *creature.Health;
    std::vector<std::string> heard;
    health.OnDamageTaken.Subscribe(listener, [&](SceneObject* attacker) { heard.push_back(attacker->Name); });
    health.OnDead.Subscribe(listener, [&] {
        heard.emplace_back(arena.Registry().CreatedEntityObject().empty() ? "dead" : "dead, but still listed");
    });
    CreatedObjectHealth::OnEntityDied.Subscribe(
        listener, [&](CreatedObject* died) { heard.emplace_back(died == &creature ? "announced" : "another"); });

    // Of 100 health this leaves 50, unannounced for want of an attacker. The next hit leaves 1 and
    // is told of. The last point brings only the news of the death, and the 7 after it lowers the
    // health to -7 in silence.
    health.TakeDamage(50, nullptr, nullptr);
    health.TakeDamage(49, &arena.Player(), nullptr);
    EXPECT_FALSE(health.IsDead());
    health.TakeDamage(1, &arena.Player(), nullptr);
    health.TakeDamage(7, &arena.Player(), nullptr);

    EXPECT_THAT(heard, ElementsAre("Player", "dead", "announced"));
    EXPECT_EQ(health.CurrentHealth(), -7);
    EXPECT_FALSE(creature.Collider->IsEnabled());
}

TEST_F(Health, NewHealthDoesNotUndoADeathAndTuningReachesNobodyElse) {
    const model::CreatedObject_SO& entry = arena.Entry(Dummy().Entry());
    CreatedObjectHealth& health = *arena.Spawn(entry).Health;
    health.TakeDamage(100, nullptr, nullptr);
    health.UpdateHealthValues(40);

    // IsDead follows the current health, now 40, while the flag remembers that it once died.
    EXPECT_FALSE(health.IsDead());
    EXPECT_TRUE(health.IsDeadFlag());
    EXPECT_EQ(health.GetValue(), 40);
    // A second creature from the same entry starts at 100, so tuning is not written back to the
    // shared entry.
    EXPECT_EQ(arena.Spawn(entry).Health->CurrentHealth(), 100);
    health.ResetHealthValue();
    EXPECT_EQ(health.CurrentHealth(), 100);
}

TEST_F(Health, PlaysAHitEffectWhereTheHitLanded) {
    CreatedObject& creature = Spawn();
    Settle();
    const auto& effect = creature.Object().Find("hit-stars")->Require<ParticleEffect>();
    EXPECT_FALSE(effect.IsPlaying());

    creature.Health->TakeDamage(1, nullptr, &arena.Build("position: [0.2, 1.5, 0]"));

    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_THAT(effect.Object().Position(), IsNear({0.2F, 1.5F, 0}));
}

TEST_F(Health, TheDamageFlagEndsWithTheFirstOfTwoPulses) {
    CreatedObject& creature = Spawn();
    const auto& animator = *creature.Object().GetComponentInChildren<Animator>();
    creature.Health->TakeDamage(1, &arena.Player(), nullptr);
    arena.Run(0.5F);
    creature.Health->TakeDamage(1, &arena.Player(), nullptr);
    // The hits come at 0 and 0.5 seconds. The flag is still up at 0.9 and down at 1.1, so the
    // second hit does not prolong it to 1.5.
    arena.Run(0.4F);
    EXPECT_TRUE(animator.GetBool("IsDamaged"));
    arena.Run(0.2F);
    EXPECT_FALSE(animator.GetBool("IsDamaged"));
}

TEST_F(Health, AHitFlashFadesAndGivesTheColourBack) {
    SceneObject& object = arena.Build(R"(
        components: [CreatedObjectHealth, CreatedObjectDamageEffect: {modelTrasnform: .}]
        children: [{name: Skin, components: [MeshRenderer: {shapes: [{box: 1}], color: "#ff0000"}]}])");
    // This is a reference to the live colour, so the checks below see each change.
    const Color& color = object.Find("Skin")->Require<Visual>().color;
    object.Require<CreatedObjectHealth>().SetUpHealth({.StartHealth = 10});
    object.Require<CreatedObjectDamageEffect>().SetUpDamageEffects(4, 1);

    object.Require<IDamageble>().TakeDamage(1, &arena.Player(), nullptr);
    arena.Run(0.5F);
    // Red skin has no green, so green shows the flash alone: halfway through its second, 4 has
    // fallen to 2.
    EXPECT_NEAR(color.g, 2, 0.1F);
    arena.Run(0.6F);
    // Compared exactly, because the old colour has to come back without drift.
    EXPECT_EQ(color.r, 1);
    EXPECT_EQ(color.g, 0);
}

}
}
