/*
 * Checks where layout puts rectangles on a 1280 by 720 screen, with y counted from the bottom. The
 * tests build small trees from YAML, change them through the scene or UiRect, and compare the
 * resulting screen rectangles. The first three deal with anchors, with movement by the game and
 * with a canvas under a moved parent; the last two with rows and grids that place their children
 * and take their own size from them.
 */
#include "platform/ui/UiWorld.h"
#include "platform/ui/layout/UiRect.h"

namespace support {
namespace {

using UiLayout = UiWorld;

TEST_F(UiLayout, RectanglesHangFromTheirAnchors) {
    // Position is counted from the anchor to the pivot: BottomRight with [-60, 60] has its middle
    // at (1220, 60), and size 80 makes that 1180 to 1260 by 20 to 100. Four margins go left, top,
    // right, bottom; four anchor numbers are fractions of the parent, so 0.25 to 0.5 of 1280 is
    // 320 to 640.
    const std::pair<std::string_view, Rect> cases[] = {
        {"{size: [200, 100]}", {{540, 310}, {740, 410}}},
        {"{anchor: BottomRight, at: [-60, 60], size: 80}", {{1180, 20}, {1260, 100}}},
        {"{anchor: TopLeft, pivot: [0, 1], size: 80}", {{0, 640}, {80, 720}}},
        {"{anchor: Fill, margin: [10, 20, 30, 40]}", {{10, 40}, {1250, 700}}},
        {"{anchor: TopEdge, at: [0, -30], size: 60, margin: [100, 0]}", {{100, 660}, {1180, 720}}},
        {"{anchor: [0.25, 0, 0.5, 0.5]}", {{320, 0}, {640, 360}}},
    };
    for (const auto& [fields, expected] : cases) {
        Show(fmt::format("- {{name: Group, children: [{{name: Box, components: [UiRect: {}]}}]}}", fields));
        EXPECT_EQ(RectOf("Box"), expected) << fields;
    }
}

TEST_F(UiLayout, TheGameMovesAndScalesWhatLayoutHasPlaced) {
    Show(R"(
- name: Panel
  components: [UiRect: {size: 400}]
  children: [{name: Box, components: [UiRect: {anchor: Right, size: 100}]}])");
    EXPECT_THAT(Named("Box").Position(), IsNear({200, 0, 0}));

    Named("Box").SetLocalPosition({100, 50, 0});
    Named("Panel").SetLocalScale(Vec3(0.5F));
    world.Step(2);
    // The panel's scale halves the box and its offset: the middle is (640 + 50, 360 + 25) and the
    // side 50. The two steps make sure layout does not put the box back.
    EXPECT_EQ(RectOf("Box"), (Rect{{665, 360}, {715, 410}}));
    // Counted from the panel's right edge, which is 200 from its middle: 100 - 200 = -100.
    EXPECT_EQ(Named("Box").Require<UiRect>().AnchoredPosition(), Vec2(-100, 50));

    Named("Panel").Require<UiRect>().Anchor = {{0, 0}, {1, 0.5F}};
    Named("Panel").SetLocalScale(Vec3(1));
    // The panel now fills the lower half of the screen. The box keeps its offset from the right
    // edge: 1280 - 100 = 1180, and 180 + 50 = 230.
    EXPECT_EQ(MiddleOf("Box"), Vec2(1180, 230));
}

TEST_F(UiLayout, ACanvasIgnoresWhereItsParentStands) {
    SceneObject& player = world.Build("{position: [5, 9, 2], rotation: [0, 90, 0], scale: 3}");
    Show("- {name: Box, components: [UiRect: {size: 100}]}");
    // Keeping the local placement would pass the player's position, turn and scale on to the
    // canvas. The box must still be 100 wide around the middle of the screen.
    canvas->SetParent(&player, Keep::LocalPlacement);
    EXPECT_EQ(RectOf("Box"), (Rect{{590, 310}, {690, 410}}));
}

TEST_F(UiLayout, ARowClosesUpAndFitsItsContent) {
    Show(R"(
- name: Row
  components: [UiRect: {fit: Both}, RowLayout: {spacing: 10, padding: 5, align: Top}]
  children:
    - {name: A, components: [UiRect: {size: [100, 40]}]}
    - {name: B, components: [UiRect: {size: [50, 80]}]}
    - {name: C, components: [UiRect: {size: [20, 20]}]})");
    // Width is 5 + 100 + 10 + 50 + 10 + 20 + 5 = 200, and height is the tallest child plus
    // padding, 80 + 10. The row therefore ends at x = 740 and y = 405, and C sits 5 inside that
    // corner.
    EXPECT_EQ(RectOf("Row").Size(), Vec2(200, 90));
    EXPECT_EQ(RectOf("C"), (Rect{{715, 380}, {735, 400}}));

    Named("B").SetActive(false);
    // An inactive child takes neither room nor spacing: 5 + 100 + 10 + 20 + 5 = 140, and A is now
    // the tallest.
    EXPECT_EQ(RectOf("Row").Size(), Vec2(140, 50));
    EXPECT_EQ(RectOf("C").min.x - RectOf("A").max.x, 10);
}

TEST_F(UiLayout, AGridTakesAsManyColumnsAsFit) {
    Show(R"(
- name: Grid
  components: [UiRect: {size: 250, fit: Height}, GridLayout: {cell: 100, spacing: 10}]
  children:
    - {name: A, components: [UiRect]}
    - {name: B, components: [UiRect]}
    - {name: C, components: [UiRect]})");
    // Two columns need 210 and three would need 320, so 250 holds two. C starts a second row,
    // which makes the height 210 as well.
    EXPECT_EQ(RectOf("Grid").Size(), Vec2(250, 210));
    EXPECT_EQ(MiddleOf("B") - MiddleOf("A"), Vec2(110, 0));
    EXPECT_EQ(MiddleOf("C") - MiddleOf("A"), Vec2(0, -110));
}

}
}
