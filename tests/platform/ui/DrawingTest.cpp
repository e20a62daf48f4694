/*
 * Checks what the interface looks like by drawing it to a bitmap and reading single pixels. A test
 * lays white images over a black one, so the red channel tells how much of an image covers a
 * point. Sample points sit just inside and just outside the edge a feature should produce. The
 * last two tests measure instead of drawing: they ask the Ui for texts that overflow and for the
 * rectangles of controls.
 */
#include "platform/render/Renderer.h"
#include "platform/ui/GraphicTweens.h"
#include "platform/ui/UiWorld.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"

namespace support {
namespace {

Bitmap Picture(World& world) {
    DrawList list;
    world.Get<Ui>().Draw(list);
    return world.Get<Renderer>().Capture(list);
}

class UiDrawing : public UiWorld {
protected:
    /// How red the picture is at an offset from the middle of the screen, 0..255.
    static int Red(const Bitmap& picture, int right, int up) { return picture.At(640 + right, 360 - up).r; }

    void ShowOnBlack(std::string_view children) {
        // The black image comes first in the list and so lies beneath the children.
        Show(fmt::format("- components: [Image: {{color: '#000000'}}]\n{}", children));
    }
};

TEST_F(UiDrawing, AFillKeepsItsShareOfTheImage) {
    struct Case {
        std::string_view method;
        glm::ivec2 kept;
        glm::ivec2 cut;
    };
    // The image reaches from -100 to 100, so 0.3 of it ends at -40, between the samples at -50 and
    // -30. The radial fill covers 108 degrees clockwise from the top, 18 below the horizontal:
    // (90, -20) lies about 13 degrees below it, (90, -40) about 24.
    for (const Case& fill : {Case{"Horizontal", {-50, 0}, {-30, 0}}, Case{"Vertical", {0, -50}, {0, -30}},
                             Case{"Radial", {90, -20}, {90, -40}}}) {
        ShowOnBlack(fmt::format("- components: [UiRect: {{size: 200}}, Image: {{fillAmount: 0.3, fillMethod: {}}}]",
                                fill.method));
        const Bitmap picture = Picture(*world);
        EXPECT_EQ(Red(picture, fill.kept.x, fill.kept.y), 255) << fill.method;
        EXPECT_EQ(Red(picture, fill.cut.x, fill.cut.y), 0) << fill.method;
    }
}

TEST_F(UiDrawing, AFadeFollowsItsCurveAndAFillNeverOvershoots) {
    ShowOnBlack("- {name: Bar, components: [UiRect: {size: 200}, Image]}");
    auto& bar = Named("Bar").Require<Image>();
    TweenFade(bar, 1, 0, 1).Along({{{0, 0}, {0.25F, 0.5F}, {0.75F, 0.5F}, {1, 1}}});
    TweenFill(bar, 0, 1, 1).Eased(Ease::OutBack);
    // At 0.6 the fade is on the flat stretch of its curve, at half, which gives 128. OutBack is
    // beyond 1 at this time, so FillAmount shows whether the value is held at the limit.
    world.Run(0.6F);
    EXPECT_NEAR(Red(Picture(*world), 95, 0), 128, 2);
    EXPECT_EQ(bar.FillAmount, 1);
}

TEST_F(UiDrawing, ASliderKeepsItsValueWithinItsLimitsAndShowsIt) {
    ShowOnBlack("- {name: Bar, components: [UiRect: {size: 200}, Image, Slider: {fill: ., max: 100}]}");
    auto& slider = Named("Bar").Require<Slider>();
    slider.SetValue(150);
    EXPECT_EQ(slider.Value(), 100);
    // The value stays 100 while the range doubles, so the fill now ends in the middle of the bar.
    slider.SetMaxValue(200);
    const Bitmap picture = Picture(*world);
    EXPECT_EQ(Red(picture, -5, 0), 255);
    EXPECT_EQ(Red(picture, 5, 0), 0);
}

TEST_F(UiDrawing, ASlicedSpriteKeepsItsCornersAndAnIconItsShape) {
    ShowOnBlack(R"(
- components: [UiRect: {at: [0, 200], size: [600, 100]}, Image: {sprite: sprites/ui/plate}]
- components: [UiRect: {size: [600, 100]}, Image: {sprite: sprites/ui/disc, keepAspect: true}])");
    const Bitmap picture = Picture(*world);
    // The plate's top right corner is at (300, 250). The first sample falls in the corner's gap,
    // the second just inside the plate; a corner stretched along with the wide image would leave
    // that one empty too.
    EXPECT_EQ(Red(picture, 298, 248), 0);
    EXPECT_EQ(Red(picture, 280, 245), 255);
    // Keeping its shape, the disc is as wide as the box is high: 100, so its edge lies at 50.
    EXPECT_EQ(Red(picture, 45, 0), 255);
    EXPECT_EQ(Red(picture, 55, 0), 0);
}

TEST_F(UiDrawing, GroupsFadeAndScrollViewsClipWhatIsBelowThem) {
    ShowOnBlack(R"(
- components: [UiRect: {size: 200}, ScrollView: {content: Content}, CanvasGroup: {alpha: 0.5}]
  children: [{name: Content, components: [UiRect: {size: 400}, Image]}])");
    const Bitmap picture = Picture(*world);
    // The content reaches 200 down but the view ends at 100. Inside, the group's alpha of 0.5
    // halves the white; outside, nothing is drawn.
    EXPECT_NEAR(Red(picture, 0, -95), 128, 2);
    EXPECT_EQ(Red(picture, 0, -105), 0);
}

TEST_F(UiDrawing, ATextThatSpillsIsReported) {
    Show("- {name: Word, template: templates/ui/label, with: {text: Hi, size: [80, 40]}}");
    EXPECT_THAT(ui.OverflowingTexts(), testing::IsEmpty());
    auto& text = Named("Word").Require<Text>();
    // A single long word has no space to break at. The report is asked for without a step in
    // between, so it must reflect the new text at once.
    text.SetText("Достопримечательность");
    EXPECT_THAT(ui.OverflowingTexts(), testing::ElementsAre(&text));
}

TEST(UiSampleSheet, FitsEveryShapeOfScreen) {
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{2400, 1080}, PixelSize{500, 900}}) {
        TestWorld world({.screenSize = size});
        const SceneObject& sheet = world.Build("template: templates/ui/sample-sheet");
        world.Step();
        Ui& ui = world->Get<Ui>();
        EXPECT_THAT(ui.OverflowingTexts(), testing::IsEmpty());
        const Rect screen{Vec2(0), Vec2(size.width, size.height)};
        for (const SceneObject* control : sheet.Children()) {
            const Rect rect = ui.ScreenRectOf(*control).value();
            // Cutting the rectangle to the screen must not change its size, which means that the
            // whole control is visible. The tolerance is for rounding.
            EXPECT_NEAR(glm::distance(rect.Intersection(screen).Size(), rect.Size()), 0, 0.01) << control->Name;
        }
    }
}

}
}
