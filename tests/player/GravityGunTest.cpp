/*
 * Plays the gravity gun as a player would, by aiming, holding fire, choosing from the catalogue
 * and clicking buttons, and checks spawning, deleting and commands. ArmedPlayer supplies the game,
 * and the registry's lists tell what was created. Shots and deletions take time, so the helpers
 * run the game for a while after the input. The gun is reached through a static Instance where a
 * test stands in for the end of an advert.
 */
#include "platform/render/LineRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/widgets/Button.h"
#include "support/ArmedPlayer.h"

namespace player {
namespace {

using model::CreatedObject;
using support::IsNear;

// Aiming at the sky hits nothing, while the bare ground is a hit without a creature. The gun
// treats the two differently.
constexpr Vec3 kSky{0, 100, 0};
constexpr Vec3 kBareGround{-8, 0, -5};

class GravityGunTest : public testing::Test {
protected:
    void FireOnce() {
        game.HoldFire(0.05F);
        game.Run(1);
    }

    void Delete() {
        // The click only starts the deletion; the object is gone once the game has run on.
        game.Click("DeleteButton");
        game.Run(0.5F);
    }

    static bool IsOutlined(const CreatedObject& object) { return object.Require<Outline>().IsEnabled(); }
    float BeamWidth() { return game.Get<LineRenderer>().startWidth; }

    support::ArmedPlayer game;
    // A reference to the registry's own list, so it shows creatures spawned later. It is taken
    // from game and must stay below it.
    const model::CreatedObjectsCollection::List& creatures = game.Registry().CreatedEntityObject();
};

TEST_F(GravityGunTest, SpawnsTheLatestChoiceUprightAtTheAimedPointPlusItsOffset) {
    const auto& crate = game.Entry(R"(
        {modelName: Crate, createdObjectType: Prop, model: {name: Crate}, SpawnOffset: [1, 2, 0], ModelIcon: sprites/icons/props,
         HealthSettings: {StartHealth: 1}})");
    game.Choose(game.Dummy());
    game.AimAt({10, 0, -10});
    game.HoldFire(0.05F);
    EXPECT_GT(BeamWidth(), 0);
    // The choice changes while the shot is under way, and the crate is what appears. Choosing the
    // gun afterwards does not replace it, because a weapon is not something to spawn.
    game.Choose(crate);
    game.Choose(game.Entry("catalogue/weapons/gravity-gun"));
    game.Run(1);

    // The entry is a Prop, so it goes into the list of static objects and not among the creatures.
    EXPECT_TRUE(creatures.empty());
    ASSERT_EQ(game.Registry().CreatedStaticObject().size(), 1);
    const SceneObject& spawned = game.Registry().CreatedStaticObject().front()->Object();
    // The aimed point (10, 0, -10) plus the offset (1, 2, 0).
    EXPECT_THAT(spawned.Position(), IsNear({11, 2, -10}, 0.05F));
    EXPECT_THAT(spawned.Forward(), IsNear(kRight, 0.01F));
    EXPECT_EQ(BeamWidth(), 0);
    EXPECT_EQ(game.Part("ChoiceBubble/Choice").Require<SpriteRenderer>().sprite, crate.ModelIcon);
    EXPECT_THAT(game.Part("ChoiceBubble").LocalScale(), IsNear(Vec3(1)));
}

TEST_F(GravityGunTest, WithoutAChoiceOpensTheCatalogueAndWithOneShowsAllFightAtTheSecondShotEvenIfItMisses) {
    game.AimAt(kSky);
    EXPECT_FALSE(game.Shows("Catalogue"));
    FireOnce();
    EXPECT_TRUE(game.Shows("Catalogue"));
    game.Choose(game.Dummy());
    // The first shot with a choice does not bring the button yet; the second does. Both go into
    // the sky, so no creature is needed for it.
    FireOnce();
    EXPECT_FALSE(game.Shows("AllFightButton"));
    FireOnce();
    EXPECT_TRUE(game.Shows("AllFightButton"));
    EXPECT_THAT(game.Part("AllFightButton").LocalScale(), IsNear(Vec3(1)));
    EXPECT_TRUE(creatures.empty());
}

TEST_F(GravityGunTest, TheAimMovesWithTheCrosshairStaysForTheSkyAndEndsAtTheGround) {
    // Refers to the button's live field, so each check below reads its present state.
    const bool& canDelete = game.Part("DeleteButton").Require<Button>().Interactable;
    const CreatedObject& left = game.FaceDummy({-2, 0, 0});
    const CreatedObject& right = game.FaceDummy({2, 0, 0});
    game.AimAt(kSky);
    EXPECT_FALSE(IsOutlined(left));
    // Facing the right dummy took the aim from the left one. Looking at the sky leaves it there,
    // so it can still be deleted.
    EXPECT_TRUE(IsOutlined(right));
    EXPECT_TRUE(canDelete);

    game.AimAt(kBareGround);
    EXPECT_FALSE(IsOutlined(right));
    EXPECT_FALSE(canDelete);
}

TEST_F(GravityGunTest, DeletesAlongTheRayOfThePressButNeverABossOrWithAnotherWeaponInHand) {
    const Ref<CreatedObject> first = game.FaceDummy({-3, 0, 0});
    game.Click("DeleteButton");
    // The aim leaves the dummy between the click and the deletion. What counts is the ray at the
    // moment of the press.
    game.AimAt(kBareGround);
    game.Run(0.5F);
    EXPECT_FALSE(first);

    const Ref<CreatedObject> boss = game.FaceDummy({6, 0, 0}, model::CreatedObjectType::Boss);
    Delete();
    EXPECT_TRUE(boss);

    const Ref<CreatedObject> spared = game.FaceDummy({-3, 0, 0});
    game.Choose(game.Entry("catalogue/weapons/pistol"));
    Delete();
    EXPECT_TRUE(spared);
}

TEST_F(GravityGunTest, TenDeletesAreFreeMissesIncludedAndTheNextWaitsForItsAdvert) {
    game.AimAt(kBareGround);
    for (int use = 0; use < 10; ++use) {
        // Checked before each use, the tenth included, so the advert may not show up early. These
        // deletions hit nothing and are still counted.
        EXPECT_FALSE(game.Shows("DeleteAdvert"));
        Delete();
    }
    const Ref<CreatedObject> dummy = game.FaceDummy({0, 0, 0});
    Delete();
    EXPECT_TRUE(game.Shows("DeleteAdvert"));
    // The eleventh use asks for the advert and deletes nothing until that is over.
    EXPECT_TRUE(dummy);

    // Stands for the advert having ended: the waiting deletion is carried out without another
    // click.
    GravityGunRaycast::Instance->DeleteModelWithoutAd();
    game.Run(0.5F);
    EXPECT_FALSE(game.Shows("DeleteAdvert"));
    EXPECT_FALSE(dummy);
}

TEST_F(GravityGunTest, AllFightIsFreeTenTimesAndThenNineAfterEachAdvert) {
    GravityGunRaycast& gun = *GravityGunRaycast::Instance;
    int commands = 0;
    GravityGunRaycast::OnAllFightAction.Subscribe(gun, [&] { ++commands; });
    const auto pressOften = [&] {
        // Twelve presses are more than either allowance, so the surplus ones must be refused.
        for (int press = 0; press < 12; ++press) game.Click("AllFightButton");
    };
    pressOften();
    EXPECT_EQ(commands, 10);
    EXPECT_TRUE(gun.AttackButtonAdIcon->IsActiveSelf());

    gun.AllAttackWithoutAd();
    EXPECT_EQ(gun.FreeAttackCounter, 9);
    pressOften();
    // 10 before the advert, 1 given by AllAttackWithoutAd itself and 9 free ones after it.
    EXPECT_EQ(commands, 20);
}

TEST_F(GravityGunTest, CommandsGoToTheAimedCreatureOrElseTheLastSpawned) {
    const auto hasCome = [&](const CreatedObject& creature) {
        return glm::distance(creature.Object().Position(), game.Body().Position()) < 5;
    };
    // Nothing is aimed at or spawned yet, so this press must pass without harm.
    game.Click("ComeButton");
    game.Choose(game.Dummy());
    game.AimAt({5, 0, 0});
    FireOnce();
    // Spawned by the gun, unlike the dummy placed below, so this one remains the last spawned.
    const CreatedObject& last = *creatures.at(0);

    const CreatedObject& aimed = game.FaceDummy({-5, 0, 0});
    game.Click("ComeButton");
    game.Run(4);
    EXPECT_TRUE(hasCome(aimed));
    EXPECT_FALSE(hasCome(last));

    // Aiming at empty ground ends the aim at the other dummy, so the command falls back to the
    // last one spawned.
    game.AimAt({0, 0, -20});
    game.Click("ComeButton");
    game.Run(4);
    EXPECT_TRUE(hasCome(last));
}

}
}
