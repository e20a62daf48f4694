/*
 * Runs particle effects for set times and checks their counts, their end and their independence
 * from the world's random numbers. An effect counts as playing while particles are left, even
 * after Stop.
 */
#include "platform/render/ParticleEffect.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

TEST(ParticleEffect, RemovesItselfOnlyWhenTheEffectsBelowItAreDoneToo) {
    support::TestWorld world;
    const Ref<SceneObject> blast = world.Build(R"(
        components: [ParticleEffect: {burst: 7, lifetime: 0.2, removeWhenDone: true}]
        children: [{name: Smoke, components: [ParticleEffect: {burst: 3, delay: 0.5, lifetime: 0.5}]}])");
    world.Step();
    EXPECT_EQ(blast->Require<ParticleEffect>().ParticleCount(), 7);
    // The blast's own particles are gone after 0.2 seconds, but Smoke bursts at 0.5 and lasts
    // until 1.0, so the object must survive this point and vanish in the next run.
    world.Run(0.9F);
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->Find("Smoke")->Require<ParticleEffect>().ParticleCount(), 3);
    world.Run(0.2F);
    EXPECT_FALSE(blast);
}

TEST(ParticleEffect, WaitsToBePlayedThenLoopsUntilStopped) {
    support::TestWorld world;
    auto& effect = world
                       .Build(R"(
        components: [ParticleEffect: {playOnEnable: false, loop: true, rate: 20, lifetime: 0.5}]
        children: [{components: [ParticleEffect: {loop: true, rate: 20, lifetime: 0.5}]}])")
                       .Require<ParticleEffect>();
    world.Step(5);
    EXPECT_FALSE(effect.IsPlaying());

    effect.Object().SetPosition({9, 0, 0});
    effect.Play();
    world.Run(3);
    // At 20 a second and half a second of life, 10 are alive at once.
    EXPECT_NEAR(effect.ParticleCount(), 10, 1);
    EXPECT_THAT(effect.WorldBounds().Center(), support::IsNear({9, 0, 0}));

    effect.Stop();
    EXPECT_TRUE(effect.IsPlaying());
    world.Run(0.6F);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST(ParticleEffect, LeavesTheWorldsRandomSourceAlone) {
    support::TestWorld world;
    // A copy, which gives the same next number as the world's source unless the effect has drawn
    // from that one.
    Random untouched = world->GetRandom();
    world.Build("components: [ParticleEffect: {burst: 5, speed: [1, 2]}]");
    world.Step(2);
    EXPECT_EQ(world->GetRandom().Range(0.0F, 1.0F), untouched.Range(0.0F, 1.0F));
}

}
}
