/*
 * Plays fingers, keys and the mouse against one set of controls and checks who hears what. Field
 * lies at the back and takes whatever the others leave; Stick, Fire and Open lie on it, and Cover,
 * inactive at first, goes over them all. Probes on Field and Fire record presses, releases and
 * clicks as letters, while the other controls are judged by their effect. A control stays with the
 * finger or key that pressed it until that one lets go or the hold is cut short.
 */
#include "platform/ui/UiWorld.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Joystick.h"

namespace support {
namespace {

class UiPointers : public UiWorld {
protected:
    void SetUp() override {
        Show(R"(
- {name: Field, components: [MouseLook]}
- {name: Stick, template: templates/ui/joystick}
- {name: Fire, components: [UiRect: {anchor: Right, at: [-100, 0]}, KeyBinding: {keys: [F, MouseLeft]}]}
- {name: Open, template: templates/ui/round-button, with: {keys: [Tab], onClick: ["Cover:Activate"]}}
- {name: Cover, template: templates/ui/dim, active: false})");
        // The logs are added after Show because it builds new objects each time; a test that calls
        // SetUp again gets fresh, empty logs.
        field = Named("Field").AddComponent<PointerLog>();
        fire = Named("Fire").AddComponent<PointerLog>();
        stick = Named("Stick").Require<Joystick>();
    }

    // A spot where, with Cover inactive, just Field lies under the finger.
    const Vec2 kOpenGround{640, 600};
    Ref<PointerLog> field;
    Ref<PointerLog> fire;
    Ref<Joystick> stick;
};

TEST_F(UiPointers, ThreeFingersHoldThreeControls) {
    Down(MiddleOf("Stick") + Vec2(0, 100), 0);
    Down(kOpenGround, 1);
    Down(MiddleOf("Fire"), 2);
    Move(MiddleOf("Fire") + Vec2(7, 0), 2);
    EXPECT_EQ(stick->Direction(), Vec2(0, 1));
    EXPECT_EQ(field->heard, "d");
    // The log stores its event on the press alone, yet this reads the later movement: the event
    // follows its finger.
    EXPECT_EQ(fire->last->movement, Vec2(7, 0));

    Up(0);
    EXPECT_EQ(stick->Direction(), Vec2(0));
    // Movement belongs to one frame. Lifting finger 0 takes another frame in which finger 2 stood
    // still, so it is back to zero while Fire stays held.
    EXPECT_EQ(fire->last->movement, Vec2(0));
    EXPECT_EQ(fire->heard, "d");
}

TEST_F(UiPointers, ASecondFingerDoesNotReleaseAHeldControl) {
    Down(MiddleOf("Fire"), 1);
    Tap(MiddleOf("Fire"));
    // Finger 0 taps a control that finger 1 already holds, and nothing is heard of it. The release
    // and the click come from finger 1.
    EXPECT_EQ(fire->heard, "d");
    Up(1);
    EXPECT_EQ(fire->heard, "duc");
}

TEST_F(UiPointers, AHoldThatIsCutShortEndsWithoutAClick) {
    const std::pair<std::string_view, std::function<void()>> cases[] = {
        {"slid off", [&] { Move(kOpenGround); }},
        {"hidden", [&] { Named("Fire").SetActive(false); }},
        {"scaled to nothing", [&] { Named("Fire").SetLocalScale(Vec3(0)); }},
        {"disabled", [&] { fire->SetEnabled(false); }},
        {"focus lost", [&] { input.ReportFocusLost(); }},
    };
    for (const auto& [name, interrupt] : cases) {
        SetUp();
        Down(MiddleOf("Fire"));
        interrupt();
        world.Step(2);
        // For these two cases the letters are compared only after the finger is lifted. The others
        // must hear their release while the finger is still down.
        if (name != "slid off" && name != "disabled") {
            EXPECT_EQ(fire->heard, "du") << name;
        }
        // Lifting the finger from a hold that was cut short must bring neither a second release
        // nor a click.
        Up();
        EXPECT_EQ(fire->heard, "du") << name;
        canvas->Destroy();
    }
}

TEST_F(UiPointers, AButtonRunsItsActionOnlyWhileInteractable) {
    auto& button = Named("Open").Require<Button>();
    button.Interactable = false;
    Tap(MiddleOf("Open"));
    EXPECT_FALSE(Named("Cover").IsActive());
    // A button that does not react still takes the tap, so it does not fall through to Field
    // behind it.
    EXPECT_EQ(field->heard, "");

    button.Interactable = true;
    Tap(MiddleOf("Open"));
    EXPECT_TRUE(Named("Cover").IsActive());
}

TEST_F(UiPointers, ACoverKeepsFingersAndKeysFromWhatIsBehindIt) {
    Named("Cover").SetActive(true);
    Tap(MiddleOf("Fire"));
    Key("F", true);
    Key("W", true);
    // Keys go through the same test as fingers: F works Fire and W pushes the stick only if the
    // control is not covered.
    EXPECT_EQ(fire->heard, "");
    EXPECT_EQ(stick->Direction(), Vec2(0));
}

TEST_F(UiPointers, TheHigherCanvasIsTouchedFirstWhileItsCameraDraws) {
    SceneObject& top = world.Build(R"(
components: [Canvas: {sortOrder: 1, camera: Eye}, Button]
children: [{name: Eye, components: [Camera]}])");
    world.Build("components: [Canvas: {sortOrder: -1}, Button]");
    EXPECT_EQ(ui.ControlAt(kOpenGround), &top);
    top.Find("Eye")->SetActive(false);
    // With its camera off the top canvas is passed over. The touch goes to the fixture's canvas,
    // not to the button on the one at -1.
    EXPECT_EQ(ui.ControlAt(kOpenGround), &Named("Field"));
}

TEST_F(UiPointers, KeysAreFingersThatCarryTheMouse) {
    Key("W", true);
    Key("D", true);
    // Two directions together are scaled to length 1, so each part is 1/√2, about 0.7071.
    EXPECT_THAT(Vec3(stick->Direction(), 0), IsNear({0.7071F, 0.7071F, 0}));

    Key("F", true);
    input.ReportMouseMove({10, 10}, {3, -4});
    world.Step();
    // The mouse is over another place, but its movement goes to the control that the F key holds
    // down.
    EXPECT_EQ(fire->last->movement, Vec2(3, -4));
    Key("F", false);
    EXPECT_EQ(fire->heard, "duc");

    Key("Tab", true);
    // Losing focus lets go of W, D and Tab at once. Open must not take the lost Tab for a click,
    // so Cover stays inactive.
    input.ReportFocusLost();
    world.Step();
    EXPECT_EQ(stick->Direction(), Vec2(0));
    EXPECT_FALSE(Named("Cover").IsActive());
}

TEST_F(UiPointers, TheRightMouseButtonLooksAndTheLeftThenFires) {
    input.ReportMouseMove(kOpenGround, {0, 0});
    Key(kMouseLeft, true);
    Key(kMouseLeft, false);
    // Fire is bound to the left button too, but with a free pointer the button presses what lies
    // under it, here Field.
    EXPECT_EQ(fire->heard, "");
    EXPECT_EQ(field->heard, "duc");

    Key(kMouseRight, true);
    EXPECT_TRUE(input.IsPointerCaptured());
    input.ReportMouseMove(kOpenGround, {25, 0});
    // The pointer is now captured by Field, so the left button acts as Fire's key while Field goes
    // on receiving the movement.
    Key(kMouseLeft, true);
    EXPECT_EQ(field->last->movement, Vec2(25, 0));
    EXPECT_EQ(fire->heard, "d");

    Key(kMouseRight, false);
    EXPECT_FALSE(input.IsPointerCaptured());
    // Letting go of the right button adds a release but no click.
    EXPECT_EQ(field->heard, "ducdu");
}

}
}
