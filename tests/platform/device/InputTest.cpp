/*
 * Feeds raw finger, mouse, key and focus reports into Input and checks the state seen on
 * successive frames. Reports pile up between calls to BeginFrame, which turns them into the state
 * for one frame and holds back what would hide an earlier change. Queries therefore describe the
 * latest BeginFrame, not the latest report.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/device/Input.h"
#include "platform/device/KeyNames.h"

namespace platform {
namespace {

TEST(Input, TapsShorterThanAFrameAreEachSeenHeld) {
    Input input;
    for (int tap = 0; tap < 2; ++tap) {
        input.ReportFingerDown(7, {10, 20});
        input.ReportFingerUp(7);
    }
    // Both taps were reported before the first frame, yet they are spread over four, so code that
    // looks once a frame misses neither.
    for (const FingerPhase phase : {FingerPhase::Began, FingerPhase::Ended, FingerPhase::Began, FingerPhase::Ended}) {
        input.BeginFrame();
        ASSERT_EQ(input.Fingers().size(), 1u);
        EXPECT_EQ(input.Fingers()[0].phase, phase);
    }

    input.ReportKey("Space", true);
    input.ReportKey("Space", false);
    input.BeginFrame();
    EXPECT_TRUE(input.Fingers().empty());
    // The release waits for the next frame, as it does for fingers.
    EXPECT_TRUE(input.WasButtonPressed("Jump"));
    input.BeginFrame();
    EXPECT_TRUE(input.WasKeyReleased("Space"));
}

TEST(Input, EachFingerHasItsOwnMovementForOneFrame) {
    Input input;
    input.ReportFingerDown(1, {100, 100});
    input.ReportFingerDown(2, {500, 100});
    input.BeginFrame();
    input.ReportFingerMove(2, {510, 100});
    input.ReportFingerMove(2, {530, 90});
    input.BeginFrame();

    EXPECT_EQ(input.Fingers()[0].phase, FingerPhase::Stationary);
    EXPECT_EQ(input.Fingers()[1].phase, FingerPhase::Moved);
    // Movement is the sum of the frame's reports: from (500, 100) by way of (510, 100) to (530,
    // 90).
    EXPECT_EQ(input.Fingers()[1].movement, Vec2(30, -10));
    // The axis is a tenth of the pixels moved: 30 gives 3.
    EXPECT_FLOAT_EQ(input.Axis("Mouse X"), 3);

    input.BeginFrame();
    EXPECT_EQ(input.Fingers()[1].movement, Vec2(0));
    EXPECT_TRUE(input.IsPrimaryPointerHeld());
}

TEST(Input, TheMouseIsAFingerUnlessCaptured) {
    Input input;
    input.ReportMouseMove({40, 50}, {0, 0});
    input.ReportKey(kMouseLeft, true);
    input.ReportMouseMove({60, 50}, {20, 0});
    input.BeginFrame();
    ASSERT_EQ(input.Fingers().size(), 1u);
    // The finger begins where the button went down; the move reported after the press is shown on
    // the next frame.
    EXPECT_EQ(input.Fingers()[0].position, Vec2(40, 50));
    input.BeginFrame();
    EXPECT_EQ(input.Fingers()[0].movement, Vec2(20, 0));
    EXPECT_FLOAT_EQ(input.Axis("Mouse X"), 2);

    input.ReportKey(kMouseLeft, false);
    input.BeginFrame();
    input.SetPointerCaptured(true);
    input.ReportKey(kMouseLeft, true);
    input.ReportMouseMove({900, 50}, {5, 0});
    input.BeginFrame();
    EXPECT_TRUE(input.Fingers().empty());
    // While captured, the position stays where it was, and just the relative movement is taken
    // from the report.
    EXPECT_EQ(input.MousePosition(), Vec2(60, 50));
    EXPECT_EQ(input.MouseMovement(), Vec2(5, 0));
}

TEST(Input, LosingFocusLetsGoOfEverything) {
    Input input;
    input.ReportFingerDown(1, {10, 10});
    input.ReportKey("W", true);
    input.ReportFocusLost();
    input.BeginFrame();
    // The key went down before focus was lost, so the press still gets its one frame before the
    // release.
    EXPECT_EQ(input.Axis("Vertical"), 1);

    input.BeginFrame();
    // The finger is Cancelled rather than Ended, so a lost focus can be told from a deliberate
    // lift.
    EXPECT_EQ(input.Fingers().at(0).phase, FingerPhase::Cancelled);
    EXPECT_TRUE(input.WasKeyReleased("W"));
    EXPECT_FALSE(input.IsPrimaryPointerHeld());
}

TEST(Input, KeyNamesAreExact) {
    for (const char* name : {"W", "Left Shift", "MouseRight"}) EXPECT_TRUE(IsKeyName(name)) << name;
    for (const char* name : {"w", "Shift", ""}) EXPECT_FALSE(IsKeyName(name)) << name;
}

}
}
