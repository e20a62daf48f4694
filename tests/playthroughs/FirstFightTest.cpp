/*
 * Plays a first session through the on-screen controls: from the menu to the meadow, a creature
 * chosen in the catalogue, two placed on each side, a fight, a survivor deleted, and home again.
 * Living gives the count by which Enlist knows that a shot brought a creature, and by which the
 * test knows that one has fallen. The events reported along the way are compared once, at the end.
 */
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "support/Playtest.h"
#include "support/ReportedEvents.h"

namespace support {
namespace {

using model::CreatedObject;
using model::CreatedObjectTeamType;

// One without a Health counts as not living, and testing that first keeps IsDeadFlag from being
// called through a null.
std::vector<CreatedObject*> Living(Playtest& game) {
    std::vector<CreatedObject*> creatures = game.FindAll<CreatedObject>();
    std::erase_if(creatures, [](const CreatedObject* one) { return !one->Health || one->Health->IsDeadFlag(); });
    return creatures;
}

/// Spawns the chosen creature at the point, and puts it on a side.
void Enlist(Playtest& game, const Vec3& point, CreatedObjectTeamType side) {
    // Taken before the shot, so that the check below demands exactly one more. Only then is the
    // last of the list the recruit, which relies on FindAll giving the newest last.
    const size_t before = Living(game).size();
    game.AimAt(point);
    game.HoldFor("ShootButton", 0.1F);
    game.Wait(1);
    ASSERT_EQ(Living(game).size(), before + 1);

    const CreatedObject& recruit = *Living(game).back();
    game.AimAt(recruit.Object());
    game.Tap(side == CreatedObjectTeamType::Blue ? "BlueTeamButton" : "RedTeamButton");
    EXPECT_EQ(recruit.Attack->TeamType, side);
}

TEST(Playthrough, FirstFight) {
    Playtest game;
    game.Wait(1.5F);
    game.Tap("MapCards/Meadow");
    game.WaitForScene("Meadow");
    game.Wait(0.5F);
    game.Screenshot("first-sight");

    EXPECT_TRUE(game.IsShown("ArrowToCatalogue"));
    game.Tap("CatalogueButton");
    game.Tap("brawlerCell");
    game.Wait(0.5F);
    EXPECT_FALSE(game.IsShown("ArrowToCatalogue"));
    EXPECT_TRUE(game.IsShown("ArrowToFire"));

    const Vec3 start = Flattened(game.Player().Position());
    for (const float x : {-4.5F, -2.0F}) Enlist(game, start + Vec3(x, 0, 9), CreatedObjectTeamType::Blue);
    for (const float x : {2.0F, 4.5F}) Enlist(game, start + Vec3(x, 0, 9), CreatedObjectTeamType::Red);
    EXPECT_FALSE(game.IsShown("ArrowToFire"));

    game.Tap("AllFightButton");
    game.AimAt(start + Vec3(0, 1, 9));
    // Four were enlisted, so fewer than 4 living means that the first has fallen.
    game.WaitUntil(
        "one falls", [&] { return Living(game).size() < 4; }, 25);
    game.Wait(0.3F);
    game.Screenshot("first-fight");

    // The nearest, whom no other hides.
    const Ref<CreatedObject> survivor = std::ranges::min(
        Living(game), {}, [&](const CreatedObject* one) { return glm::distance(one->Object().Position(), start); });
    game.AimAt(survivor->Object());
    game.Tap("DeleteButton");
    // The survivor is held by a Ref, which turns false once its object is gone; a plain pointer
    // out of Living would dangle here instead.
    game.WaitUntil(
        "it is deleted", [&] { return !survivor; }, 1);

    game.Tap("HomeButton");
    game.WaitForScene("Menu");

    std::vector<std::string> events = ReportedEvents(game.DataFolder().Path());
    // ElementsAre wants every remaining event, in this order and with none besides, so the Minute
    // events have to go first.
    std::erase_if(events, [](const std::string& event) { return event.starts_with("Minute"); });
    const std::string closed = "ModelsMenuIsClosed";
    EXPECT_THAT(events,
                testing::ElementsAre("AdInitSceneLoaded", closed, closed, closed, closed, "SpawnedOnMap WhatMap=Meadow",
                                     "ModelsMenuIsOpened", "ModelIsChosen whatModel=brawler", closed, closed));
}

}
}
