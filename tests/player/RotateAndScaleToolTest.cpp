/*
 * Picks up a prop or a creature with the drag button and presses the carry buttons, checking what
 * each press does to the thing in hand. The set of buttons depends on what is carried: props are
 * turned and resized, creatures are turned and change level. With nothing in hand no button is
 * shown.
 */
#include "creatures/badges/CreatedObjectLevel.h"
#include "platform/render/Outline.h"
#include "support/ArmedPlayer.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RotateAndScaleToolTest : public testing::Test {
protected:
    SceneObject& CarryProp(std::string_view entry) {
        SceneObject& prop = game.Spawn(entry, {3, 0, -5}).Object();
        game.Run(1);
        game.AimAt({3, 0.6F, -5});
        game.Click("DragButton");
        return prop;
    }

    void Click(std::string_view button, int times) {
        for (int press = 0; press < times; ++press) game.Click(button);
    }

    // Names come in child order and ElementsAre compares in order, so rearranging the buttons in
    // the scene fails these tests too.
    std::vector<std::string> ShownButtons() {
        std::vector<std::string> names;
        for (const SceneObject* button : game.Part("CarryButtons").Children()) {
            if (button->IsActive()) names.push_back(button->Name);
        }
        return names;
    }

    ArmedPlayer game;
};

TEST_F(RotateAndScaleToolTest, APropTurnsAboutItsOwnAxesAndStaysAboveTheGround) {
    const SceneObject& crate = CarryProp("catalogue/props/crate");
    EXPECT_THAT(ShownButtons(),
                ElementsAre("RotateXButton", "RotateYButton", "RotateZButton", "SmallerButton", "BiggerButton"));
    EXPECT_THAT(crate.Up(), IsNear(kUp));

    Click("RotateYButton", 2);
    const Vec3 right = crate.Right();
    // Six presses make a quarter turn, 15 degrees each. The crate's own right axis is the hinge,
    // so it stays put while forward swings to point down.
    Click("RotateXButton", 6);
    EXPECT_THAT(crate.Right(), IsNear(right));
    EXPECT_THAT(crate.Forward(), IsNear(-kUp));

    // Looks at a spot on the ground before letting go, yet the crate has to end with its centre
    // about 0.7 up instead of sunk into the floor.
    game.AimAt({1, 0, -8});
    game.Click("DragButton");
    game.AimAt(crate.Position());
    game.Step();
    EXPECT_NEAR(crate.Position().y, 0.7F, 0.05F);
    EXPECT_THAT(ShownButtons(), IsEmpty());
}

TEST_F(RotateAndScaleToolTest, ScalingStopsOneStepPastTheLimits) {
    const SceneObject& duck = CarryProp(R"(
        {modelName: Duck, createdObjectType: Prop, model: models/props/duck, HealthSettings: {StartHealth: 1},
         MinScale: 0.7, MaxScale: [1, 2.5, 1], ScaleDelta: 0.4})");
    // From 1 the size goes to 1.4 and 1.8, and the other three presses do nothing. The step is
    // refused only once the limit is already passed, and all axes grow alike although MaxScale
    // differs between them.
    Click("BiggerButton", 5);
    EXPECT_THAT(duck.LocalScale(), IsNear(Vec3(1.8F)));
    // Goes 1.4, 1.0, 0.6: 1.0 is still above the minimum of 0.7, so one more step is allowed and
    // ends below it.
    Click("SmallerButton", 9);
    EXPECT_THAT(duck.LocalScale(), IsNear(Vec3(0.6F)));
}

TEST_F(RotateAndScaleToolTest, ACreatureChangesLevelInsteadAndMayVanishInHand) {
    model::CreatedObject& creature = game.FaceDummy({0, 0, -5});
    game.Click("DragButton");
    EXPECT_THAT(ShownButtons(), ElementsAre("TurnCreatureButton", "LevelDownButton", "LevelUpButton"));
    EXPECT_FALSE(creature.Require<Outline>().IsEnabled());

    Click("LevelDownButton", 1);
    Click("LevelUpButton", 3);
    Click("LevelDownButton", 1);
    EXPECT_EQ(creature.CreatedObjectLevel->CurrentLevel(), 2);

    // The reference is dead from here on, so nothing below may use creature.
    creature.Object().Destroy();
    game.Step(2);
    EXPECT_THAT(ShownButtons(), IsEmpty());
    // Nothing is asserted after these presses: they pass by doing no harm with an empty hand.
    game.Click("LevelUpButton");
    game.Click("TurnCreatureButton");
}

}
}
