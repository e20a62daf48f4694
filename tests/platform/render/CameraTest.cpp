/*
 * Checks the camera's conversion between screen and world, the choice of main camera, the drawing
 * of overlays and the motion of a following camera. The tests change objects and read the result
 * from the components at once, except for the following camera, which moves as the world steps.
 */
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using support::IsNear;

TEST(Camera, RaysGoThroughTheirScreenPoint) {
    support::TestWorld world;
    const auto& camera =
        world.Build("{position: [1, 2, 3], rotation: [0, 90, 0], components: [Camera: {fieldOfView: 90}]}")
            .Require<Camera>();
    EXPECT_THAT(camera.ScreenPointToRay({640, 360}).direction, IsNear(kRight));
    // Turned to face +x, the camera has -z on its right. The point is 360 pixels right of and
    // above the centre, and at 90 degrees 360 pixels equal the depth, hence equal parts of all
    // three axes.
    EXPECT_THAT(camera.ScreenPointToRay({1000, 720}).direction, IsNear(Normalized({1, 1, -1})));
    EXPECT_THAT(Vec3(Vec2(camera.WorldToScreenPoint(camera.ScreenPointToRay({100, 50}).At(7))), 0),
                IsNear({100, 50, 0}, 0.1F));
}

TEST(Camera, TheMainCameraIsKnownBeforeGameComponentsWakeAndOnlyWhileOn) {
    struct Asker : Component {
        void OnCreate() override { found = Camera::Main(GetWorld()); }
        Ref<Camera> found;
    };
    support::TestWorld world;
    SceneObject& player = world.Build(
        "{active: false, children: [{name: Other, components: [Camera]}, {name: Eye, tag: MainCamera, components: "
        "[Camera]}]}");
    // Added while the player is inactive, so its OnCreate waits for SetActive, when both cameras
    // below it turn on too.
    const auto& asker = player.AddComponent<Asker>();
    player.SetActive(true);
    EXPECT_EQ(asker.found->Object().Name, "Eye");
    // Other is still on, but without the tag it does not take over.
    player.Find("Eye")->SetActive(false);
    EXPECT_EQ(Camera::Main(*world), nullptr);
}

TEST(Camera, AnOverlayDrawsOnlyFromTheStackOfACameraThatIsOn) {
    support::TestWorld world;
    auto& overlay = world.Build("components: [Camera: {overlay: true}]").Require<Camera>();
    auto& base = world.Build("components: [Camera]").Require<Camera>();
    EXPECT_FALSE(overlay.IsDrawing());
    base.stack.emplace_back(overlay);
    EXPECT_TRUE(overlay.IsDrawing());
    base.Object().SetActive(false);
    EXPECT_FALSE(overlay.IsDrawing());
}

TEST(FollowCamera, SwingsRoundBehindItsTargetAndKeepsOutOfWalls) {
    support::TestWorld world;
    SceneObject& car = world.Build(R"(
        rotation: [0, 0, 40]
        components: [FollowCamera: {camera: Eye, follow: ., followOffset: [0, 1, -6], obstacles: [Default]}]
        children: [{name: Eye, components: [Camera]}])");
    const SceneObject& eye = *car.Find("Eye");
    world.Step();
    EXPECT_THAT(eye.Position(), IsNear({0, 1, -6}));
    EXPECT_THAT(eye.Up(), IsNear(kUp));

    car.SetRotation(FromEuler({0, 90, 0}));
    world.Step();
    // After one step the eye has barely left its old place at -6: it swings round over time
    // instead of jumping.
    EXPECT_LT(eye.Position().z, -5);
    world.Run(2);
    EXPECT_THAT(eye.Position(), IsNear({-6, 1, 0}, 0.01F));
    EXPECT_THAT(eye.Forward(), IsNear(kRight, 0.01F));

    world.Build("{position: [-4, 0, 0], components: [BoxCollider: {size: [2, 9, 9]}]}");
    world.Step();
    // The wall fills x from -5 to -3, between the car and the eye's place at -6, so the eye must
    // come to the near side within a single step.
    EXPECT_GT(eye.Position().x, -3);
}

}
}
