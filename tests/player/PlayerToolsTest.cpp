/*
 * Drives the buttons for carrying a creature, changing its side and giving commands, and checks
 * which of them are offered and what they do. Aiming comes first in most cases: FaceDummy sets up
 * a creature and turns the view to it, and the buttons then act on what was aimed at. Results are
 * read from the shown buttons, the dragging component and the registry of the two sides.
 */
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "platform/ui/widgets/Button.h"
#include "player/tools/PlayerDragging.h"
#include "player/tools/ToolBar.h"
#include "support/ArmedPlayer.h"

namespace player {
namespace {

using model::CreatedObject;
using support::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

class PlayerToolsTest : public testing::Test {
protected:
    support::ArmedPlayer game;
    PlayerDragging& dragging = game.Get<PlayerDragging>();
};

TEST_F(PlayerToolsTest, ACarriedCreatureStaysInTheHandAndLetGoItLandsAndWalks) {
    game.Choose(game.Dummy());
    const SceneObject& dummy = game.FaceDummy({0, 0, 0}).Object();
    // The order to come is given before the creature is picked up; it is what brings it to the
    // player after the release.
    game.Click("ComeButton");
    ASSERT_TRUE(game.Shows("DragButton"));
    game.Click("DragButton");

    // Looks at the ground close by and then upwards twice. The creature has to keep up with the
    // drag point in each view without sinking below the ground.
    for (const Vec3& view : {Vec3(1, 0, -9), Vec3(-10, 20, 0), Vec3(0, 10, 0)}) {
        game.AimAt(view);
        game.Run(0.5F);
        EXPECT_THAT(dummy.Position(), IsNear(game.Part("DragPoint").Position()));
        EXPECT_GE(dummy.Position().y, 0);
        EXPECT_TRUE(game.Shows("DragButton"));
        EXPECT_FALSE(game.Shows("ShootButton"));
    }

    // The same button lets go. Four seconds leave time for the fall and for the walk to within 1.6
    // of the player.
    game.Click("DragButton");
    game.Run(4);
    EXPECT_EQ(dummy.Parent(), nullptr);
    EXPECT_THAT(dummy.Position(), IsNear(game.Body().Position(), 1.6F));
    EXPECT_NEAR(dummy.Position().y, 0, 0.15F);
    EXPECT_TRUE(game.Shows("ShootButton"));
}

TEST_F(PlayerToolsTest, OnlyTheDestructionOfWhatIsCarriedEndsTheCarrying) {
    CreatedObject& first = game.FaceDummy({-5, 0, -5});
    // Picks the first creature up and puts it down again, so that it has been carried once but is
    // not in the hand when it is destroyed.
    game.Click("DragButton");
    game.Click("DragButton");
    CreatedObject& second = game.FaceDummy({5, 0, -5});
    game.Click("DragButton");

    first.Object().Destroy();
    game.Step(2);
    EXPECT_EQ(dragging.GetDraggable(), &second);
    second.Object().Destroy();
    game.Step(2);
    EXPECT_FALSE(dragging.IsDragging());
    EXPECT_FALSE(game.Shows("DragButton"));
}

TEST_F(PlayerToolsTest, NothingIsOfferedForCarryingOnABossOrDuringARide) {
    game.FaceDummy({5, 0, -2}, model::CreatedObjectType::Boss);
    EXPECT_FALSE(game.Shows("DragButton"));
    game.Click("DragButton");
    EXPECT_FALSE(dragging.IsDragging());

    // Detection is turned off before the second creature comes into view. That one could be
    // carried, so a hidden button here is due to the switch and not to the kind of creature.
    dragging.ChangeDetectStatus(false);
    game.FaceDummy({-5, 0, -2});
    EXPECT_FALSE(game.Shows("DragButton"));
}

TEST_F(PlayerToolsTest, ABossInACarriableParentOffersTheButtonThroughTheParentYetAPressPicksNothingUp) {
    CreatedObject& carrier = game.FaceDummy({5, 0, -2});
    CreatedObject& boss = game.FaceDummy({-5, 0, -2}, model::CreatedObjectType::Boss);
    ASSERT_FALSE(game.Shows("DragButton"));

    // The view still rests on the boss, and its new parent is what brings the button up. The press
    // must take neither of them, so the carrier stays without a parent.
    boss.Object().SetParent(&carrier.Object());
    game.Step();
    EXPECT_TRUE(game.Shows("DragButton"));
    game.Click("DragButton");
    EXPECT_FALSE(dragging.IsDragging());
    EXPECT_EQ(carrier.Object().Parent(), nullptr);
}

TEST_F(PlayerToolsTest, TheSideButtonsMoveTheCreatureLastAimedAtBetweenTheSides) {
    const Ref<CreatedObject> dummy = game.FaceDummy({-3, 0, 0});
    game.Click("BlueTeamButton");
    EXPECT_THAT(game.Registry().BlueEntityObjects(), ElementsAre(dummy));

    game.FaceDummy({3, 0, 0}, model::CreatedObjectType::Boss);
    EXPECT_TRUE(game.Shows("SideButtons"));
    // The view is on the boss now, but the press still goes to the dummy aimed at before it. It
    // has to leave the blue list as it enters the red one.
    game.Click("RedTeamButton");
    EXPECT_EQ(dummy->Attack->TeamType, model::CreatedObjectTeamType::Red);
    EXPECT_THAT(game.Registry().RedEntityObjects(), ElementsAre(dummy));
    EXPECT_THAT(game.Registry().BlueEntityObjects(), IsEmpty());

    game.AimAt({0, 50, 0});
    EXPECT_FALSE(game.Shows("SideButtons"));
}

TEST_F(PlayerToolsTest, ASideButtonDoesNothingForACreatureThatIsDeadOrGone) {
    // Two ways to lose the target between aiming and pressing: the first creature is dead but
    // still in the world, the second is destroyed, with one step for that to take effect.
    game.FaceDummy({-3, 0, 0}).Health->TriggerDeath();
    game.Click("BlueTeamButton");
    game.FaceDummy({3, 0, 0}).Object().Destroy();
    game.Step();
    game.Click("RedTeamButton");
    EXPECT_THAT(game.Registry().TeamEntityObjects(), IsEmpty());
}

TEST_F(PlayerToolsTest, TheToolBarUnfoldsAnnouncesItsCommandsAndFolds) {
    // Bound by reference so that it follows the button, which must be locked while the bar unfolds
    // and free again half a second later.
    const bool& canToggle = game.Part("ToolBarButton").Require<Button>().Interactable;
    const SceneObject& stay = game.Part("StayButton");
    std::vector<ToolBarAction> announced;
    ToolBar::OnToolBarActionChanged.Subscribe(dragging, [&](ToolBarAction action) { announced.push_back(action); });

    game.Click("ToolBarButton");
    EXPECT_FALSE(canToggle);
    game.Run(0.5F);
    EXPECT_TRUE(canToggle);
    for (const auto* button : {"StayButton", "ComeButton", "FightButton", "AllFightButton"}) game.Click(button);
    EXPECT_THAT(announced, ElementsAre(ToolBarAction::Idle, ToolBarAction::WalkToMe, ToolBarAction::Fight,
                                       ToolBarAction::AllFight));
    EXPECT_EQ(stay.LocalScale().x, 1);
    EXPECT_LT(stay.LocalPosition().x, 0);

    game.Click("ToolBarButton");
    game.Run(0.5F);
    // Folded buttons are shrunk to nothing at the bar's origin and not merely hidden, so scale and
    // position are both checked.
    EXPECT_EQ(stay.LocalScale().x, 0);
    EXPECT_THAT(stay.LocalPosition(), IsNear(Vec3(0)));
}

}
}
