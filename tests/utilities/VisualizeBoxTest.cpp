/*
 * Checks the lines drawn for a box that is turned about the vertical axis.
 */
#include "platform/render/DebugLines.h"
#include "support/TestWorld.h"
#include "utilities/VisualizeBox.h"

namespace utilities {
namespace {

using support::IsNear;

TEST(VisualizeBox, DrawsTheTwelveEdgesOfATurnedBox) {
    const Clock clock;
    DebugLines lines(clock);
    lines.Shown = true;

    VisualizeBox::DisplayBox(lines, {10, 0, 0}, {1, 2, 3}, AngleAxis(90, kUp));

    ASSERT_EQ(lines.Lines().size(), 12);
    // The quarter turn swaps the half sizes 1 and 3, so x runs from 7 to 13 and z from -1 to 1.
    EXPECT_THAT(lines.Lines().front().from, IsNear({7, -2, 1}));
    EXPECT_THAT(lines.Lines().front().to, IsNear({13, -2, 1}));
    Vec3 lengths(0);
    for (const DebugLines::Line& line : lines.Lines()) lengths += glm::abs(line.to - line.from);
    // Four edges run along each axis: 4 times 6, 4 times 4 and 4 times 2.
    EXPECT_THAT(lengths, IsNear({24, 16, 8}));
}

}
}
