/*
 * Renders small scenes into a bitmap and judges them by the hue of single pixels or by counting
 * pixels of a hue. Tests place coloured boxes before a camera at the origin, call Capture and then
 * look at the picture, which stays as it was until the next Capture. Costs, portraits and sprites
 * are checked through the same renderer.
 */
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

enum class Hue { Red, Green, Blue, Other };

Hue HueOf(Pixel pixel) {
    // Shading changes brightness, so a channel wins by ratio: 200 against 50 is a clear hue, 200
    // against 80 is not, and white or grey comes out as Other.
    const auto rules = [](int one, int second, int third) { return one > 60 && one > 3 * std::max(second, third); };
    if (rules(pixel.r, pixel.g, pixel.b)) return Hue::Red;
    if (rules(pixel.g, pixel.r, pixel.b)) return Hue::Green;
    return rules(pixel.b, pixel.r, pixel.g) ? Hue::Blue : Hue::Other;
}

/// A camera at the origin, and the pictures that it takes.
class RendererTest : public testing::Test {
protected:
    SceneObject& Box(Vec3 at, std::string_view hex, float size = 1, std::string_view layer = "Default") {
        // The colour is quoted because YAML would take a bare # after a space as the start of a
        // comment.
        SceneObject& box = world.Build(fmt::format(
            "{{layer: {}, components: [MeshRenderer: {{shapes: [{{box: {}, color: '{}'}}]}}]}}", layer, size, hex));
        box.SetPosition(at);
        return box;
    }

    void Capture(const DrawList& overlay = {}) { picture = renderer.Capture(overlay); }
    Pixel At(Vec2 pixel) const {
        // Screen points count upward from the bottom while the picture's rows count downward: in a
        // height of 720, y = 464 is row 255.
        return picture.At(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y));
    }
    Hue HueAt(Vec3 point) const { return HueOf(At(camera.WorldToScreenPoint(point))); }
    long Count(Hue hue) const { return std::ranges::count(picture.pixels, hue, HueOf); }

    support::TestWorld world;
    Renderer& renderer = world->Get<Renderer>();
    Camera& camera = world.Build("components: [Camera: {cullingMask: [Default]}]").Require<Camera>();
    Bitmap picture;
};

TEST_F(RendererTest, ShowsWhatIsOnAndInItsMaskWhereTheRaysGo) {
    // The tint has an alpha of 0, and the box must show in red all the same.
    Box({2, 1, 6}, "#ffffff").Require<Visual>().color = {1, 0, 0, 0};
    Box({-2, 0, 6}, "#00ff00").SetActive(false);
    Box({0, 0, 6}, "#0000ff", 1, "Prop");
    // Nearest of all and in the middle, but without size it must leave no pixel.
    Box({0, 0, 3}, "#0000ff").SetLocalScale(Vec3(0));
    Capture();
    EXPECT_EQ(HueOf(At({848, 464})), Hue::Red);
    EXPECT_EQ(Count(Hue::Green) + Count(Hue::Blue), 0);
}

TEST_F(RendererTest, TheSunCastsShadowsNearAndFar) {
    world.Build("components: [Sky: {sunHeight: 45, sunHeading: 90}]");
    // The top of this ground is at -108 + 100 = -8, the height at which shadows are measured
    // below.
    Box({0, -108, 0}, "#808080", 200);
    for (const float z : {18.0F, 55.0F}) Box({4, -4, z}, "#808080", 3);
    Capture();
    // A box at x = 4 is 4 above the ground, so at 45 degrees its shadow falls 4 to the side,
    // around x = 0. The point at x = -6 stays lit and serves for comparison.
    for (const float z : {18.0F, 55.0F})
        EXPECT_LT(At(camera.WorldToScreenPoint({0, -8, z})).r + 20, At(camera.WorldToScreenPoint({-6, -8, z})).r) << z;
}

TEST_F(RendererTest, WhatIsOutOfSightStillCastsItsShadowIntoThePicture) {
    world.Build("components: [Sky: {sunHeight: 45, sunHeading: 90}]");
    Box({0, -108, 0}, "#808080", 200);
    // It is 30 above the ground and 30 to the side, so its shadow falls on x = 0 although the box
    // itself is outside the view.
    Box({30, 22, 18}, "#808080", 3);
    Capture();
    EXPECT_LT(At(camera.WorldToScreenPoint({0, -8, 18})).r + 20, At(camera.WorldToScreenPoint({-6, -8, 18})).r);
}

TEST_F(RendererTest, ACrowdTakesNoMoreDrawCallsThanOneAndWhatIsUnseenTakesNone) {
    Box({0, 0, 20}, "#ff0000");
    Capture();
    const FrameCost one = renderer.LastCost();
    Box({0, 0, -200}, "#00ff00");
    // With the first that makes 50 in sight. The green box behind the camera must add neither
    // calls nor triangles.
    for (int i = 1; i < 50; ++i) Box({static_cast<float>(i) / 50, 0, 20}, "#ff0000");
    Capture();
    EXPECT_EQ(renderer.LastCost().drawCalls, one.drawCalls);
    EXPECT_EQ(renderer.LastCost().triangles, 50 * one.triangles);
}

TEST_F(RendererTest, AnOverlayDrawsInFrontOfNearerThings) {
    Box({0, 0, 2}, "#ff0000");
    Box({0, 0, 9}, "#00ff00", 1, "Held");
    camera.stack.emplace_back(
        world.Build("components: [Camera: {overlay: true, cullingMask: [Held]}]").Require<Camera>());
    Capture();
    EXPECT_EQ(HueAt({0, 0, 2}), Hue::Green);
    // The green box is further away and so looks smaller; beside it the nearer red one still
    // shows, so the overlay does not wipe the picture.
    EXPECT_EQ(HueAt({0.4F, 0, 2}), Hue::Red);
}

TEST_F(RendererTest, AnOutlineRingsTheSilhouetteAsItsModeSays) {
    auto& outline = Box({0, 0, 5}, "#ff0000").AddComponent<Outline>();
    outline.color = {0, 1, 0};
    outline.width = 8;
    Capture();
    const long ring = Count(Hue::Green);
    // The box's front is 4.5 away and about 138 pixels wide, so the ring has four such sides,
    // expected to be 4 pixels thick.
    EXPECT_NEAR(ring, 4 * 138 * 4, 800);
    EXPECT_EQ(HueAt({0, 0, 5}), Hue::Red);

    Box({0, 0, 2}, "#0000ff");
    Capture();
    EXPECT_NEAR(Count(Hue::Green), ring, 300);
    outline.SetEnabled(false);
    Capture();
    EXPECT_EQ(Count(Hue::Green), 0);
    // Turned on again first, so that the missing ring below is due to the mode and not to the
    // outline being off.
    outline.SetEnabled(true);
    outline.mode = OutlineMode::Visible;
    Capture();
    EXPECT_EQ(Count(Hue::Green), 0);
}

TEST_F(RendererTest, AScreenIsAWindowOntoAnotherViewWhichIsDrawnOnlyWhileInSight) {
    auto& other = world.Build("{position: [100, 0, 0], components: [Camera]}").Require<Camera>();
    other.targetTexture = std::make_shared<RenderTexture>(RenderTexture{1280, 720});
    Box({102, 0, 10}, "#00ff00");
    // It stands before the other camera but nearer than the screen is to the main one. Such things
    // must not show in the screen, or blue would cover the green box.
    Box({100, 0, 1}, "#0000ff");
    SceneObject& screen = Box({1, 0, 5}, "#ff0000", 2);
    screen.Require<MeshRenderer>().material = {Shader::ScreenCut, other.targetTexture};
    Capture();
    EXPECT_EQ(HueAt({2, 0, 10}), Hue::Green);
    EXPECT_EQ(Count(Hue::Red) + Count(Hue::Blue), 0);

    screen.SetPosition({0, 0, -5});
    Capture();
    // The screen is now behind the camera, so the main view is the one view left to draw.
    EXPECT_EQ(renderer.LastCost().views, 1);
}

TEST_F(RendererTest, TheDrawListIsTexturedClippedAndFollowsEdits) {
    Texture texture(Bitmap(1, 2, {255, 0, 0, 255}));
    DrawList list;
    list.SetClip(Rect{{0, 0}, {50, 720}});
    list.AddQuad({{{{0, 0}, {0, 1}}, {{100, 0}, {1, 1}}, {{100, 100}, {1, 0}}, {{0, 100}, {0, 0}}}}, &texture);
    Capture(list);
    // The quad is 100 wide, but the clip ends at x = 50.
    EXPECT_EQ(Count(Hue::Red), 50 * 100);

    texture.Edit().At(0, 0) = {0, 255, 0, 255};
    Capture(list);
    // Row 0 of the texture is the top of the quad, so the edit colours its upper half and leaves
    // the lower one red.
    EXPECT_EQ(HueOf(At({10, 90})), Hue::Green);
    EXPECT_EQ(HueOf(At({10, 10})), Hue::Red);
}

TEST_F(RendererTest, DebugLinesShowOnlyWhenAskedForAndForTheirTime) {
    const auto drawn = [&] {
        Capture();
        return HueAt({0, 0, 5}) == Hue::Red;
    };
    renderer.Debug().Draw({-1, 0, 5}, {1, 0, 5}, {1, 0, 0}, 1);
    EXPECT_FALSE(drawn());
    renderer.Debug().Shown = true;
    // Drawn again now that lines are shown, with a life of 1 second: still there after 0.5, gone
    // after 1.1.
    renderer.Debug().Draw({-1, 0, 5}, {1, 0, 5}, {1, 0, 0}, 1);
    world.Run(0.5F);
    EXPECT_TRUE(drawn());
    world.Run(0.6F);
    EXPECT_FALSE(drawn());
}

TEST_F(RendererTest, APortraitFramesItsModelOnAClearGround) {
    const auto& icon = world.Asset<Sprite>(R"(
        model:
          children:
            - {position: [7, 3, 0], components: [MeshRenderer: {shapes: [{sphere: 30, color: "#ff0000"}]}]}
            - {active: false, components: [MeshRenderer: {shapes: [{box: 90, color: "#00ff00"}]}]})");
    picture = renderer.TextureOf(icon, Vec2(200)).Pixels();
    // The middle of the left and bottom edges is clear, so the sphere fits with room to spare. The
    // hidden box of 90 would have shrunk it far below half the picture if it counted for the
    // framing.
    EXPECT_EQ(picture.At(0, 128).a, 0);
    EXPECT_EQ(picture.At(128, 255).a, 0);
    EXPECT_GT(Count(Hue::Red), 256 * 256 / 2);
    EXPECT_EQ(Count(Hue::Green), 0);
}

TEST_F(RendererTest, TheWindowTakesAFewPortraitsEachPictureUntilItHasThemAll) {
    std::array<const Sprite*, 5> icons{};
    for (const Sprite*& icon : icons)
        icon = &world.Asset<Sprite>("model: {components: [MeshRenderer: {shapes: [{sphere: 1}]}]}");
    const auto countShown = [&] {
        renderer.BeginPicture(Renderer::Portraits::AFew);
        // A portrait that has not been made yet comes back as a picture no wider than one pixel.
        return std::ranges::count_if(
            icons, [&](const Sprite* icon) { return renderer.TextureOf(*icon, Vec2(200)).Pixels().width > 1; });
    };
    // All five are asked for in each round, and two new ones are made a round until none is left.
    for (const int expected : {2, 4, 5}) EXPECT_EQ(countShown(), expected);
}

TEST(Sprite, ADrawingIsMadeForItsSizeAndStandsInTheWorldTheRightWayRound) {
    const support::TempFolder content;
    content.Write("config.yaml", "world: {scenes: [Empty], layers: [Default]}");
    content.Write("flag.svg", R"(<svg width="20" height="10" data-border="1 2 3 4">
        <rect width="20" height="10" fill="#0000ff"/><rect width="10" height="5" fill="#ff0000"/></svg>)");
    support::TestWorld world({.contentFolder = content.Path()});
    auto& renderer = world->Get<Renderer>();
    const auto& flag = world->GetContent().Load<Sprite>("flag");
    EXPECT_EQ(flag.Border(), Vec4(1, 2, 3, 4));
    EXPECT_GE(renderer.TextureOf(flag, {100, 150}).Pixels().height, 150);

    world.Build("components: [Camera]");
    // Turned by 90 degrees the sprite would be seen edge on; the billboard setting has to bring it
    // round to the camera.
    world.Build(
        "{position: [0, 0, 2], rotation: [0, 90, 0], components: [SpriteRenderer: {sprite: flag, billboard: "
        "Upright}]}");
    const Bitmap picture = renderer.Capture({});
    // Row 330 is above the middle, where the flag is red on its left half, so a mirrored or
    // upturned sprite fails.
    EXPECT_EQ(HueOf(picture.At(600, 330)), Hue::Red);
    EXPECT_EQ(HueOf(picture.At(680, 330)), Hue::Blue);
}

}
}
