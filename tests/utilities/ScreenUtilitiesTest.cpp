/*
 * Tests the fitting of the interface to the uncovered part of the screen, the frame rate label and
 * the muzzle flash that shrinks away. Most of the expected values are worked out from the screen
 * size or the frame length of 1/60 second.
 */
#include "platform/audio/Audio.h"
#include "platform/ui/Ui.h"
#include "platform/ui/layout/UiRect.h"
#include "platform/ui/widgets/Text.h"
#include "support/Playtest.h"

namespace support {
namespace {

TEST(SafeAreaMover, RefitsEveryScreenEvenWhenTheOldestIsHiddenOrGone) {
    TestWorld world({.screenSize = {2000, 1000}});
    SceneObject& first = world.Build("template: templates/ui/canvas");
    SceneObject& second = world.Build("template: templates/ui/canvas");
    // A reference, so each later check reads the anchors as they are then.
    const Anchors& fitted = second.Require<UiRect>().Anchor;
    world.Step(2);
    EXPECT_EQ(fitted.min, Vec2(0));
    EXPECT_EQ(fitted.max, Vec2(1));

    world.Host().cover = {.top = 100};
    world.Step();
    // 100 of 1000 pixels covered at the top leave the upper anchor at 0.9. Below, 500 of 2000 at
    // the left give 0.25.
    EXPECT_EQ(first.Require<UiRect>().Anchor.max, Vec2(1, 0.9F));
    EXPECT_EQ(fitted.max, Vec2(1, 0.9F));

    // The second canvas has to be refitted while the first is inactive, and again once it is
    // destroyed.
    first.SetActive(false);
    world.Host().cover = {.left = 500};
    world.Step();
    EXPECT_EQ(fitted.min, Vec2(0.25F, 0));

    first.Destroy();
    world.Step();
    world.Host().cover = {};
    world.Step();
    EXPECT_EQ(fitted.min, Vec2(0));
}

TEST(SafeAreaMover, KeepsTheShippedControlsClearOfANotchAndTheyStillClick) {
    // Declared before the playtest, so it is destroyed after it.
    FakeHost phone;
    phone.cover = {.left = 120, .right = 90};
    Playtest game({.scene = "Meadow", .screenSize = {1600, 720}, .host = phone});
    game.Wait(2);
    EXPECT_GE(game.Get<Ui>().ScreenRectOf(game.Find("WalkJoystick"))->min.x, 120);
    EXPECT_LE(game.Get<Ui>().ScreenRectOf(game.Find("CatalogueButton"))->max.x, 1600 - 90);

    game.Tap("CatalogueButton");
    // The sound shows that the tap worked the button, and not merely that it landed there.
    EXPECT_EQ(game.Get<Audio>().CountPlaying("sounds/ui/open"), 1);
    game.Tap("WeaponsTab");
    EXPECT_EQ(game.Get<Audio>().CountPlaying("sounds/ui/click"), 1);
}

TEST(FpsText, StartsHighAndSettlesOnTheFrameRate) {
    TestWorld world;
    const auto& label = world.Build("components: [UiRect, Text, FpsText]").Require<Text>();
    world.Step();
    EXPECT_EQ(label.GetText(), "12000 FPS");
    // 1200 frames are 20 seconds, time for the high first reading to fade out.
    world.Step(1200);
    EXPECT_EQ(label.GetText(), "60 FPS");
}

TEST(MuzzleFaster, LastsAsLongAsItsScaleAndShowsItsLastShrinkEvenPastNothing) {
    constexpr float kLostEachFrame = 100.0F / 60;
    // Each pair is a scale along x and the frame in which the flash is gone. From 9, six frames
    // take off 10 and leave -1, which is still shown; the seventh removes it. The other axes start
    // 2 larger and are still above zero then, so x alone decides.
    for (const auto& [scale, frames] : {std::pair{0, 1}, {1, 2}, {9, 7}}) {
        TestWorld world;
        const Ref<SceneObject> flash =
            world.Build(fmt::format("{{scale: [{0}, {1}, {1}], components: [MuzzleFaster]}}", scale, scale + 2));
        world.Step(frames - 1);
        // The flash must still exist here, as the next lines read its scale through the Ref.
        ASSERT_TRUE(flash) << scale;
        const float shrunk = static_cast<float>(scale) - static_cast<float>(frames - 1) * kLostEachFrame;
        EXPECT_THAT(flash->LocalScale(), IsNear({shrunk, shrunk + 2, shrunk + 2}, 1e-3F)) << scale;
        world.Step();
        EXPECT_FALSE(flash) << scale;
    }
}

}
}
