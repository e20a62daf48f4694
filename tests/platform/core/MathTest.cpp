/*
 * Pins down the conventions of the math helpers with cases that can be worked out by hand: the
 * direction and order of rotations, the range of angles read back, curve interpolation and the
 * bounds of random integers.
 */
#include "platform/core/Curve.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "support/TestWorld.h"

namespace support {
namespace {

TEST(Math, AnglesTurnTheLeftHandedWayAboutZThenXThenY) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
    // Right turns to up about Z, up to forward about X, and forward to right about Y; another
    // order would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
    EXPECT_THAT(ToEuler(FromEuler({-30, -45, 10})), IsNear({330, 315, 10}));
    // Looking straight down, Y and Z turn about the same line, so the split is ambiguous; the
    // whole turn is given to Y.
    EXPECT_THAT(ToEuler(FromEuler({90, 40, 0})), IsNear({90, 40, 0}, 0.05F));
    EXPECT_THAT(ToEuler(FromEuler({0, 200, 0})), IsNear({0, 200, 0}));
}

TEST(Math, LookRotationCopesWithEveryDirection) {
    // Straight up and down are parallel to the usual up axis, and backwards is an exact half turn.
    for (const Vec3& direction : {Vec3(1, 2, -3), kUp, -kUp, -kForward}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(glm::normalize(direction)));
    }
    EXPECT_EQ(LookRotation(Vec3(0)), kNoRotation);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    const Curve hop{{{0, 0}, {0.2F, 1}, {1, 0}}};
    EXPECT_FLOAT_EQ(hop.Evaluate(0.2F), 1);
    // Also samples 0.1 beyond either end key.
    for (int step = -10; step <= 110; ++step) {
        EXPECT_THAT(hop.Evaluate(step / 100.0F), testing::AllOf(testing::Ge(0), testing::Le(1)));
    }
    const Curve line{{{0, 0}, {2, 4}}};
    EXPECT_FLOAT_EQ(line.Evaluate(0.5F), 1);
}

TEST(Random, AnIntegerRangeLeavesOutItsUpperEnd) {
    Random random(7);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) drawn.insert(random.Range(-1, 3));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
}

}
}
