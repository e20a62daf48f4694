/*
 * Scrolls a column of rows by finger, by wheel and from code, and checks how far the content moved
 * and which rows were told. Each row carries a PointerLog, so a tap that gets through can be told
 * from a drag that the view took over. At rest the first row is at the top, from y = 410 to 510,
 * and three rows are visible. With 1000 of content in a window of 300, scrolling ends at 700.
 */
#include "platform/ui/UiWorld.h"
#include "platform/ui/layout/UiRect.h"
#include "platform/ui/widgets/ScrollView.h"

namespace support {
namespace {

/// Ten rows of 100 in a window from y = 210 to 510.
class UiScrolling : public UiWorld {
protected:
    void SetUp() override {
        Show(R"(
- name: View
  components: [UiRect: {size: 300}, ScrollView: {content: Content}]
  children: [{name: Content, components: [UiRect: {fit: Height}, ColumnLayout]}])");
        for (int row = 0; row < 10; ++row) AddRow();
        // The rows were added after Show had laid out the view, so another frame is needed to
        // place them.
        world.Step();
    }

    void AddRow() {
        SceneObject& row = world.Build("components: [UiRect: {size: [300, 100]}]", &Named("Content"));
        rows.emplace_back(row.AddComponent<PointerLog>());
    }
    float Scrolled() { return Named("Content").Require<UiRect>().AnchoredPosition().y; }

    std::vector<Ref<PointerLog>> rows;
};

TEST_F(UiScrolling, AWobbleTapsAndADragDoesNot) {
    Down({640, 250});
    Move({640, 255});
    Up();
    // Row 2 covers 210 to 310. A wobble of 5 still counts as a tap and moves nothing.
    EXPECT_EQ(rows[2]->heard, "duc");
    EXPECT_EQ(Scrolled(), 0);

    Down({640, 350});
    Move({640, 390});
    // The finger rests before it lifts, so no speed is left to glide on and the content stays at
    // 40. The row hears its release but no click.
    world.Run(0.5F);
    Up();
    world.Run(0.5F);
    EXPECT_EQ(rows[1]->heard, "du");
    EXPECT_NEAR(Scrolled(), 40, 0.01);
}

TEST_F(UiScrolling, WhatIsClippedTakesNoFinger) {
    // Row 3 would lie here, below the window's edge at 210. Row 4 is wholly outside and so has no
    // screen rectangle.
    EXPECT_EQ(ui.ControlAt({640, 150}), nullptr);
    EXPECT_FALSE(ui.ScreenRectOf(rows[4]->Object()));
}

TEST_F(UiScrolling, AFlickGlidesOnAndStopsAtTheEnd) {
    Down({640, 220});
    for (int step = 1; step <= 4; ++step) Move({640, 220 + 60 * step});
    Up();
    // The finger moved 240 in all, so the rest of the way to 700 has to come from the glide after
    // it lifts.
    EXPECT_LT(Scrolled(), 400);
    world.Run(2);
    EXPECT_NEAR(Scrolled(), 700, 0.01);

    // The wheel acts on what is under the mouse, so the mouse must be over the view first. The
    // turn is larger than needed and stops at 0.
    input.ReportMouseMove({640, 360}, {0, 0});
    input.ReportWheel(20);
    world.Step();
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(UiScrolling, PositionsSetByTheGameApplyToTheContentAsNextLaidOut) {
    Named("View").SetActive(false);
    Named("View").Require<ScrollView>().SetVerticalPosition(0);
    AddRow();
    world.Step();
    Named("View").SetActive(true);
    world.Step();
    // Position 0 is the bottom. It was set while the view was hidden and before the eleventh row
    // came, yet it counts for the new height: 1100 - 300 = 800, not 700.
    EXPECT_NEAR(Scrolled(), 800, 0.01);

    Named("Content").Require<UiRect>().SetAnchoredPosition({0, -100000});
    world.Step();
    // A position far out of range is brought back to the nearest end.
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

}
}
