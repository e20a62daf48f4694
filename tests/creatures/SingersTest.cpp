/*
 * Checks creatures that carry an AudioSource: how a flat one is shaped, which voices start over
 * when another creature is spawned, and how the pitch falls after death. The tests spawn through
 * the CreatureTest fixture and let simulated time pass before they look.
 */
#include "creatures/CreatureTest.h"
#include "creatures/singers/Entity2dBehaviour.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"

namespace creatures {
namespace {

using Singers = CreatureTest;
const Dummy kFlat{.kind = Kind::Entity2D, .ragdoll = false};
const Dummy kHumming{.more = "EntitySpawnClip: sounds/voices/mumble"};

TEST_F(Singers, AFlatCharacterIsShapedByItsEntry) {
    const CreatedObject& singer = Spawn(kFlat);
    Settle();
    const SceneObject& picture = singer.Object().Find("Dummy")->Require<SpriteRenderer>().Object();
    EXPECT_THAT(picture.Position(), IsNear({0, 1, 0}, 0.1F));
    EXPECT_THAT(picture.Scale(), IsNear(Vec3(2)));
    EXPECT_THAT(singer.Require<BoxCollider>().Center(), IsNear({0, 0.5F, 0}));
    EXPECT_EQ(singer.Object().GetComponents<AudioSource>().size(), 1);
}

TEST_F(Singers, OnlyAFlaggedSpawnRestartsTheVoicesThatListen) {
    const auto& flat = Spawn(kFlat).Require<AudioSource>();
    const auto& solid = Spawn(kHumming).Require<AudioSource>();
    const auto& deaf = Spawn(kFlat).Require<AudioSource>();
    deaf.Require<Entity2dBehaviour>().SetEnabled(false);
    arena.Run(0.5F);

    Spawn(kFlat);
    // Half a second has been played, so a time above 0.4 shows that the plain spawn left the clip
    // running. After the flagged spawn the time must be exactly 0, except for the voice whose
    // Entity2dBehaviour was disabled, which plays on.
    EXPECT_GT(flat.Time(), 0.4);
    Spawn({.more = "IsItTunling: true"});
    EXPECT_EQ(flat.Time(), 0);
    EXPECT_EQ(solid.Time(), 0);
    EXPECT_GT(deaf.Time(), 0.4);
    EXPECT_TRUE(flat.IsPlaying() && solid.IsPlaying());
}

TEST_F(Singers, AVoiceWindsDownAfterDeath) {
    for (const Dummy& dummy : {kFlat, kHumming}) {
        const CreatedObject& creature = Spawn(dummy);
        Settle();
        creature.Health->Death();
        arena.Run(2);
        EXPECT_NEAR(creature.Require<AudioSource>().Pitch, 0.5F, 0.01F);
        // Adds to the two seconds above, so the pitch is 0 five seconds after death.
        arena.Run(3);
        EXPECT_NEAR(creature.Require<AudioSource>().Pitch, 0, 0.01F);
    }
}

}
}
