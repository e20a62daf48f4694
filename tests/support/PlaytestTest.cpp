/*
 * Tests the playtest fixture itself, on the tapping rules and on restarting.
 */
#include "platform/ui/widgets/Button.h"
#include "support/Playtest.h"

namespace support {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Every playthrough trusts the fixture to refuse what a player could not do.
TEST(Playtest, TapsOnlyWhatAPlayerCouldReach) {
    Playtest game({.scene = "Meadow", .screenSize = {640, 360}});
    // List comes after Covered among the children, so it lies on top and takes the tap meant for
    // Covered. Its 900 by 600 cells are larger than the 640 by 360 screen, which leaves FarDown
    // out of view at first.
    game.Build(R"(
        template: templates/ui/canvas
        with: {sortOrder: 100}
        children:
          - {name: Hidden, template: templates/ui/round-button, active: false}
          - {name: Covered, template: templates/ui/round-button}
          - name: List
            template: templates/ui/scroll-grid
            with: {cell: [900, 600]}
            overrides:
              Content:
                children:
                  - {template: templates/ui/round-button}
                  - {template: templates/ui/round-button}
                  - {name: FarDown, template: templates/ui/round-button})");
    int clicks = 0;
    for (Button* button : game.FindAll<Button>()) button->OnClick.Subscribe(*button, [&clicks] { ++clicks; });

    EXPECT_THAT([&] { game.Tap("Hidden"); }, ThrowsMessage<std::runtime_error>(HasSubstr("is not shown")));
    EXPECT_THAT([&] { game.Tap("Covered"); }, ThrowsMessage<std::runtime_error>(HasSubstr("lands on")));
    EXPECT_FALSE(game.IsShown("FarDown"));
    game.Tap("FarDown");
    // One click in all: FarDown's tap arrived although it started out of view, and neither refused
    // tap clicked anything.
    EXPECT_EQ(clicks, 1);
}

TEST(Playtest, RestartsOnTheSameDataFolder) {
    Playtest game({.prepare = [](const TempFolder&, Preferences& saved) { saved.SetInt("visits", 4); }});
    game.Get<Preferences>().Increment("visits");
    game.Restart("Meadow");
    EXPECT_EQ(game.SceneName(), "Meadow");
    // The 4 that was prepared plus one visit. A restart that ran the preparation again would read
    // 4 here.
    EXPECT_EQ(game.Get<Preferences>().GetInt("visits"), 5);
}

}
}
