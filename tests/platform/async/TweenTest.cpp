/*
 * Runs tweens on a toy object in a simulated world and reads the object back after a stretch of
 * time, then samples the easing curves directly. Linear easing is used where a halfway value is
 * compared, so the expected numbers follow from the elapsed time alone.
 */
#include "support/TestWorld.h"

namespace support {
namespace {

struct Tweening : testing::Test {
    TestWorld world;
    SceneObject& toy = world->CreateObject("Toy");
};

TEST_F(Tweening, ShowsItsFromValueAtOnceWaitsOutItsDelayAndPlaysOnAnInactiveTarget) {
    int completions = 0;
    toy.SetActive(false);
    TweenScale(toy, 4, 1).From(2).Eased(Ease::Linear).Delayed(1).OnComplete(toy, [&] { ++completions; });
    EXPECT_THAT(toy.LocalScale(), IsNear(Vec3(2)));
    world.Run(1.5F);
    // After the delay of 1 s the tween has played for 0.5 s of its 1 s: 2 + (4 - 2) * 0.5 = 3.
    EXPECT_THAT(toy.LocalScale(), IsNear(Vec3(3)));
    world.Run(1);
    EXPECT_EQ(toy.LocalScale(), Vec3(4));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, TheYoungerOfTwoShowsWhileBothRun) {
    TweenScale(toy, 1, 1).From(0).Eased(Ease::Linear);
    TweenScale(toy, 10, 0.5F).From(10);
    world.Run(0.4F);
    EXPECT_THAT(toy.LocalScale(), IsNear(Vec3(10)));
    world.Run(0.4F);
    // The older tween kept its time while covered, so at 0.8 s it shows 0.8 rather than resuming
    // from 0.4.
    EXPECT_THAT(toy.LocalScale(), IsNear(Vec3(0.8F)));
}

TEST_F(Tweening, ACompletionMayKillStartAndDestroy) {
    float value = 0;
    Tween victim;
    TweenRotation(toy, FromEuler({0, 350, 0}), 0.1F).OnComplete(toy, [&] {
        EXPECT_THAT(toy.EulerAngles(), IsNear({0, 350, 0}, 0.01F));
        victim.Kill();
        // New tweens are added while the running ones are being updated, and destroying the toy
        // must then take them along, leaving a count of zero.
        for (int more = 0; more < 100; ++more) TweenPosition(toy, kUp, 1);
        toy.Destroy();
    });
    victim = TweenValue(toy, 0, 1, 0.1F, [&](float now) { value = now; });
    world.Run(0.2F);
    EXPECT_LT(value, 1);
    EXPECT_EQ(world->Get<Tweens>().Count(), 0U);
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    const EnumNames names = NamesOf(Ease{});
    for (size_t index = 0; index < names.size(); ++index) {
        // Relies on the names being listed in the order of the enumerators, counted from zero.
        const auto ease = static_cast<Ease>(index);
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Evaluate(ease, step / 1000.0F), Evaluate(ease, (step + 1) / 1000.0F), 0.02F) << names[index];
        }
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.25F), 0.125F);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6F), 1);
}

}
}
