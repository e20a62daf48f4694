/*
 * Builds a four-legged walker from text and moves its body by hand to see when the feet follow.
 * Each leg has a probe that moves with the body, a target that stays planted until it steps, and a
 * rig that bends the leg to the target. Build must come first in each test, as it fills the body
 * and feet that the checks read.
 */
#include "creatures/mech/LegTarget.h"
#include "creatures/mech/Mech.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Preferences.h"
#include "support/Arena.h"

namespace creatures {
namespace {

using support::IsNear;

class MechLegs : public testing::Test {
protected:
    /// Four legs in a ring, whose feet stand under their probes. A step lasts half a second.
    void Build() {
        std::string legs;
        int index = 0;
        // The places go round the ring, so legs 0 and 2 form one diagonal and legs 1 and 3 the
        // other.
        for (const char* place : {"1, 0, 1", "1, 0, -1", "-1, 0, -1", "-1, 0, 1"}) {
            legs += fmt::format(R"(
              - name: Leg{}
                position: [{}]
                children:
                  - {{name: Probe, position: [0, 1, 0], rotation: [90, 0, 0], components: [LegRaycast]}}
                  - name: Target
                    components: [AudioSource, StepSoundSource: {{stepClips: [sounds/steps/light-1]}},
                                 LegTarget: {{stepSpeed: 2, stepCurve: [[0, 0], [0.5, 0.4], [1, 0]]}}]
                  - name: Thigh
                    position: [-0.5, 1, 0]
                    components: [LegRig: {{knee: Knee, foot: Foot, target: Target}}]
                    children: [{{name: Knee, position: [0, -1, 0], children: [{{name: Foot, position: [0, -1, 0]}}]}}])",
                                index++, place);
        }
        // The legs are appended as the value of children, so their indentation has to stay deeper
        // than that key.
        body = &arena.Build(R"(
            components:
              - Mech:
                  legs: [{Leg: Leg0/Target, Raycast: Leg0/Probe}, {Leg: Leg1/Target, Raycast: Leg1/Probe},
                         {Leg: Leg2/Target, Raycast: Leg2/Probe}, {Leg: Leg3/Target, Raycast: Leg3/Probe}]
            children:)" + legs);
        feet = body->GetComponentsInChildren<LegTarget>();
    }

    // Gives one mark for each foot, a caret while it steps, so that a gait can be compared as
    // text.
    std::string Stepping() const {
        std::string stepping;
        for (const LegTarget* foot : feet) stepping += foot->IsMoving() ? '^' : '_';
        return stepping;
    }

    support::Arena arena;
    SceneObject* body = nullptr;
    std::vector<LegTarget*> feet;
};

TEST_F(MechLegs, FeetStayPlantedUntilLeftBehindAndThenStepInAlternatePairs) {
    Build();
    body->SetPosition({0, 0, 0.74F});
    arena.Step(3);
    EXPECT_EQ(Stepping(), "____");
    EXPECT_THAT(feet[0]->Object().Position(), IsNear({1, 0, 1}));

    // A foot stays put when left 0.74 behind but not at 0.8. Halfway through the step it is at the
    // curve's peak of 0.4, and at z = 1.4 between 1 and 1.8.
    body->SetPosition({0, 0, 0.8F});
    arena.Step();
    arena.Run(0.25F);
    EXPECT_EQ(Stepping(), "^_^_");
    EXPECT_THAT(feet[0]->Position(), IsNear({1, 0.4F, 1.4F}, 0.03F));

    body->SetPosition({0, 0, 1});
    arena.Run(0.3F);
    EXPECT_EQ(Stepping(), "_^_^");
    // The body moved on during the step, and the foot lands under the probe at 2, not at the 1.8
    // it set out for.
    EXPECT_THAT(feet[0]->Position(), IsNear({1, 0, 2}));
}

TEST_F(MechLegs, TheLegReachesItsFootWithTheKneeUp) {
    Build();
    // The shift of about 0.58 is too short to start a step. The thigh is then about 1.45 from the
    // foot, less than the leg's length of 2, so the knee must bend.
    body->SetPosition({-0.5F, 0, 0.3F});
    arena.Step(2);
    EXPECT_THAT(body->Find("Leg0/Foot")->Position(), IsNear({1, 0, 1}));
    EXPECT_GT(body->Find("Leg0/Knee")->Position().y, 0.6F);
}

TEST_F(MechLegs, AProbeThatHitsNothingMovesNoFoot) {
    arena->Get<Preferences>().SetFloat("GameVolume", 0.25F);
    // A probe may have no earlier hit to fall back on, so both cases are tried.
    for (const bool hasHitBefore : {false, true}) {
        Build();
        if (hasHitBefore) arena.Step();
        body->SetPosition({100, 0, 0});
        arena.Run(1);
        EXPECT_EQ(Stepping(), "____") << hasHitBefore;
        EXPECT_THAT(feet[0]->Position(), IsNear({1, 0, 1})) << hasHitBefore;
        EXPECT_EQ(feet[0]->Require<AudioSource>().Volume, 0.25F);
        body->Destroy();
        arena.Step();
    }
}

}
}
