/*
 * Pins down when a component's callbacks run, by letting a probe write one letter per callback
 * into a shared string. Tests change the scene, step the world and compare the letters gathered
 * since the last look. A probe can also call back into the test, which is how exceptions and
 * changes in the middle of a callback are provoked. The string is static, so it survives the
 * probes and can still tell of their destruction.
 */
#include <utility>

#include "support/TestWorld.h"

namespace support {
namespace {

using testing::ElementsAre;

/// Notes each callback as one letter, then does what the test asks.
struct Probe : Component {
    static inline std::string trace;
    static inline std::function<void(Probe&, char)> react;

    void Note(char callback) {
        trace += callback;
        // Runs after the letter is added, so a callback that throws still shows in the trace.
        if (react) react(*this, callback);
    }
    void OnCreate() override { Note('C'); }
    void OnEnable() override { Note('E'); }
    void OnStart() override { Note('S'); }
    void OnPhysicsStep() override { Note('p'); }
    void OnFrame() override { Note('f'); }
    void OnLateFrame() override { Note('l'); }
    void OnDisable() override { Note('D'); }
    void OnDestroy() override { Note('X'); }
    void OnTransformChanged() override { Note('m'); }
    using Component::WatchTransform;
};

struct LifeCycle : testing::Test {
    // The lambda refers to locals of the test body, which are gone by now. The world is destroyed
    // after TearDown and its probes may still be called then.
    void TearDown() override { Probe::react = nullptr; }
    // Reading also empties the trace, so each comparison covers just what happened since the one
    // before.
    static std::string Trace() { return std::exchange(Probe::trace, {}); }

    // Must stay above the world: members are initialised in order, and this clears the letters
    // left by the previous test's world as it was torn down.
    std::string leftOver = Trace();
    TestWorld world;
    SceneObject& parent = world->CreateObject("Parent");
    SceneObject& child = world->CreateObject("Child", &parent);
};

TEST_F(LifeCycle, CallbacksComeInTheirOrder) {
    const Ref<Probe> probe = child.AddComponent<Probe>();
    EXPECT_EQ(Trace(), "CE");
    world.Step(2);
    // The first step gives "Sfl" and the second "pfl": the first frame has no physics step, and
    // OnStart comes once, right before the first OnFrame.
    EXPECT_EQ(Trace(), "Sflpfl");

    parent.SetActive(false);
    world.Step();
    // IsEnabled is the component's own switch and stays true under an inactive parent, even though
    // OnDisable was called.
    EXPECT_TRUE(probe->IsEnabled());
    parent.SetActive(true);
    EXPECT_EQ(Trace(), "DE");

    parent.Destroy();
    // Destroy only marks the object. It can still be found and lives through one more full frame,
    // so "pfl" comes before "DX".
    EXPECT_EQ(parent.GetComponentInChildren<Probe>(), probe.Get());
    world.Step();
    EXPECT_EQ(Trace(), "pflDX");
    EXPECT_FALSE(probe);
}

TEST_F(LifeCycle, ADisabledComponentIsCreatedWhenItsObjectIsFirstActive) {
    parent.SetActive(false);
    child.AddComponent<Probe>().SetEnabled(false);
    world.Step();
    EXPECT_EQ(Trace(), "");
    // Without its inactive parent the child becomes active, which brings OnCreate. The probe
    // itself is disabled, so neither OnEnable nor OnStart follows.
    child.SetParent(nullptr);
    world.Step();
    EXPECT_EQ(Trace(), "C");
}

TEST_F(LifeCycle, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    const ExpectedErrors errors;
    child.AddComponent<Probe>();
    parent.AddComponent<Probe>();
    Probe::react = [&](Probe& probe, char callback) {
        if (callback == 'f' && &probe.Object() == &child) throw std::runtime_error("snapped");
    };
    world.Step();
    // Both probes have their 'f' and their 'l': the exception stops neither the other probe's
    // frame nor the thrower's own late frame.
    EXPECT_EQ(Trace(), "CECESSffll");
    EXPECT_THAT(errors.messages, ElementsAre("Parent/Child: snapped"));
}

TEST_F(LifeCycle, AnyCallbackMayDestroyAddAndReparent) {
    for (const char moment : std::string("CESpflDX")) {
        SceneObject& top = world->CreateObject("Top");
        SceneObject& middle = world->CreateObject("Middle", &top);
        const Ref<SceneObject> doomed = top;
        bool reacted = false;
        Probe::react = [&](Probe& probe, char callback) {
            // The flag is set only when the wanted callback comes. Without it the probe on Late
            // would react as well and create yet another one.
            if (callback != moment || std::exchange(reacted, true)) return;
            top.Destroy();
            middle.Destroy();
            probe.Destroy();
            // Adds to an object already marked for destruction and then moves the newcomer, so
            // Late must go down together with Top.
            world->CreateObject("Late", &middle).AddComponent<Probe>().Object().SetParent(&top);
        };
        middle.AddComponent<Probe>();
        world.Step(3);
        // D and X do not occur in a running world by themselves, so for these two moments Top is
        // still alive and has to be destroyed here.
        if (doomed) top.Destroy();
        world.Step();

        const std::string trace = Trace();
        // One X each for the probes on Middle and Late: none is forgotten and none destroyed
        // twice. The two objects that remain are the fixture's Parent and Child.
        EXPECT_EQ(std::ranges::count(trace, 'X'), 2) << moment << ": " << trace;
        EXPECT_EQ(world->ObjectCount(), 2U) << moment;
    }
}

TEST_F(LifeCycle, ADelayedDestructionComesOnTimeAndASlowFrameSlowsTheGame) {
    const Ref<SceneObject> doomed = child;
    child.Destroy(1);
    world.Run(0.95F);
    EXPECT_TRUE(doomed);
    world.Run(0.1F);
    EXPECT_FALSE(doomed);

    Clock clock;
    clock.BeginFrame(30);
    int steps = 0;
    while (clock.NextPhysicsStep()) ++steps;
    // A very long frame is cut to five physics steps rather than made up in full, so the loop ends
    // soon.
    EXPECT_EQ(steps, 5);
}

TEST_F(LifeCycle, ChildrenFollowAndWatchersHearEveryMove) {
    child.SetLocalPosition(kForward);
    child.AddComponent<Probe>().WatchTransform(true);
    parent.SetLocalScale(Vec3(2));
    parent.SetPositionAndRotation(kUp, FromEuler({0, 90, 0}));
    // One 'm' for each of the two calls on the parent; position and rotation set together count as
    // one move. The child's offset of 1 forward is doubled and turned to the side, then raised by
    // 1: (2, 1, 0).
    EXPECT_EQ(Trace(), "CEmm");
    EXPECT_THAT(child.Position(), IsNear({2, 1, 0}));

    // Leaving a parent keeps the place in the world, so the scale of 2 moves into the child. Later
    // changes to the old parent no longer reach it.
    child.SetParent(nullptr);
    parent.SetLocalScale(Vec3(0));
    EXPECT_EQ(Trace(), "m");
    EXPECT_THAT(child.Position(), IsNear({2, 1, 0}));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));

    child.SetParent(&parent);
    // The parent's scale is 0, so no local values can reproduce the child's place in the world.
    // They must still not become infinite or NaN.
    EXPECT_TRUE(IsFinite(child.LocalPosition()) && IsFinite(child.LocalScale()));
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

}
}
