/*
 * Plays the catalogue in a running game, from opening pages and unlocking cells to firing or
 * spawning what they offer. The fixture starts in Meadow with plenty of money saved and notes the
 * latest entry announced by OnCellSelected in `chosen`. Obtain relies on that to get past a cell's
 * locks and return its entry. The last two tests use it to go through every cell, including those
 * on hidden pages.
 */
#include <set>

#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "platform/ui/widgets/Button.h"
#include "player/tools/GravityGunRaycast.h"
#include "player/weapons/PlayerWeaponInventory.h"
#include "shell/catalogue/ModelsMenuController.h"
#include "shell/catalogue/cells/ModelCell.h"
#include "support/Playtest.h"
#include "support/ReportedEvents.h"

namespace support {
namespace {

using model::CreatedObject;
using model::CreatedObject_SO;
using shell::ModelCell;
using testing::ElementsAre;

class CatalogueTest : public testing::Test {
protected:
    static constexpr int kFortune = 100000;

    CatalogueTest() {
        // Keeps only a pointer to the entry, and each new selection overwrites it.
        ModelCell::OnCellSelected.Subscribe(_listener, [this](const CreatedObject_SO& entry) { chosen = &entry; });
        game.Step(2);
    }

    std::vector<std::string> EventsLike(std::string_view start) {
        std::vector<std::string> events = ReportedEvents(game.DataFolder().Path());
        std::erase_if(events, [&](const std::string& event) { return !event.starts_with(start); });
        return events;
    }

    /// Chooses the cell's entry, whatever locks it.
    const CreatedObject_SO& Obtain(ModelCell& cell) {
        // Cleared first, so that an earlier choice cannot pass for this cell's. Adverts are then
        // watched until their lock is gone, and the click that follows has to do the choosing.
        chosen = nullptr;
        while (cell.Object().Find("AdvertLock")->IsActiveSelf()) cell.OnCellClickFromAd();
        cell.Require<Button>().OnClick.Raise();
        if (chosen == nullptr) game.Fail(cell.Object().Name + " chooses nothing");
        return *chosen;
    }

    /// The middle of an arch is empty, so the aim climbs from the foot until the gun has something to delete.
    void AimAtSolidPart(const SceneObject& object) {
        const Button& deleteButton = game.Find("DeleteButton").Require<Button>();
        // Climbs in steps of 0.2 up to 3.8 units above the foot, and stops as soon as the delete
        // button can be pressed.
        for (int step = 1; step < 20 && !deleteButton.Interactable; ++step)
            game.AimAt(object.Position() + Vec3(0, 0.2F * static_cast<float>(step), 0));
    }

    Playtest game{{.scene = "Meadow",
                   .prepare = [](const TempFolder&, Preferences& saved) { saved.SetInt("PlayerMoney", kFortune); }}};
    const CreatedObject_SO* chosen = nullptr;

private:
    // Declared after `game` and `chosen`, so it is destroyed before them.
    Referable _listener;
};

TEST_F(CatalogueTest, ReopenedWhileItClosesStaysOpen) {
    auto& catalogue = game.Find<shell::ModelsMenuController>();

    catalogue.TriggerOpen();
    catalogue.OpenMapMenu();
    catalogue.CloseModelsMenu();
    // Two frames leave the closing under way when the catalogue is opened again. The full wait
    // further down gives a leftover close time to do its harm before the checks.
    game.Step(2);
    catalogue.TriggerOpen();
    catalogue.OpenEntityMenu();
    game.Wait(1);

    EXPECT_TRUE(game.IsShown("CreaturesPage"));
    EXPECT_FALSE(game.IsShown("MapsPage"));
}

TEST_F(CatalogueTest, OnePageShowsAtATimeAndItsLinksAndPanelsOpen) {
    game.Tap("CatalogueButton");
    game.Wait(0.3F);
    EXPECT_TRUE(game.IsShown("brawlerCell"));
    EXPECT_FALSE(game.IsShown("voteCell"));

    game.Tap("CreaturesPage/more");
    game.Tap("tin-gardenerCell");
    EXPECT_FALSE(game.IsShown("brawlerCell"));
    EXPECT_THAT(game.Host().openedLinks, ElementsAre(testing::EndsWith("tin-gardener")));

    game.Tap("voteCell");
    game.Wait(0.3F);
    EXPECT_FALSE(game.IsShown("Catalogue"));
    EXPECT_TRUE(game.CanTap("Vote0/Card"));
    // Neither the link nor the vote cell may announce an entry.
    EXPECT_EQ(chosen, nullptr);
}

// Only a cell without a countdown hides the countdown's text; one whose countdown ended earlier leaves it be.
TEST_F(CatalogueTest, ACellOpenedInAnEarlierRunOpensAndLeavesItsCountdownAlone) {
    auto& cell = game.Find("old-fizzleCell").Require<ModelCell>();
    const auto& entry = game.GetWorld().GetContent().Load<CreatedObject_SO>("catalogue/creatures/old-fizzle");
    // The entry must have a countdown and be locked by it at first, or the checks at the end would
    // prove nothing.
    ASSERT_GT(entry.ModelCellTimerDelay, 0);
    ASSERT_FALSE(cell.Require<Button>().Interactable);
    SceneObject& countdown = *cell.Object().Find("Countdown");
    ASSERT_TRUE(countdown.IsActiveSelf());

    game.Get<Preferences>().SetInt("Cellold-fizzleunlocked", 1);
    // Set up again so that the cell reads the flag just saved.
    cell.SetUpCell(entry.ModelIcon, entry);
    EXPECT_TRUE(cell.Require<Button>().Interactable);
    EXPECT_TRUE(countdown.IsActiveSelf());
}

TEST_F(CatalogueTest, OnlyTheLastAdvertThatACellNeedsChoosesIt) {
    auto& cell = game.Find("brain-freezeCell").Require<ModelCell>();

    cell.OnCellClickFromAd();
    // This cell needs two adverts, so the first only counts as 1/2.
    EXPECT_EQ(chosen, nullptr);
    cell.OnCellClickFromAd();
    EXPECT_NE(chosen, nullptr);

    const std::string icon = "Reward WhatReward=brain-freeze";
    // Each advert sends two events, its progress and then the cell's icon.
    EXPECT_THAT(EventsLike("Reward"), ElementsAre("Reward Brain Freeze=1/2", icon, "Reward Brain Freeze=2/2", icon));
}

// A purchase is saved under its model's name, and adverts and countdowns under the entry's.
TEST_F(CatalogueTest, NoEntrySharesItsSavedProgressWithAnother) {
    std::set<std::string> modelNames;
    std::set<std::string> entryNames;
    for (ModelCell* cell : game.FindAll<ModelCell>(Search::IncludeInactive)) {
        const CreatedObject_SO& entry = Obtain(*cell);
        // Inserting a name already in the set reports false, which exposes the second entry to use
        // it.
        EXPECT_TRUE(modelNames.insert(entry.Model()->Root().name).second) << entry.Name();
        EXPECT_TRUE(entryNames.insert(entry.ModelName()).second) << entry.Name();
    }
}

TEST_F(CatalogueTest, EveryEntryIsFiredOrElseSpawnedAndDeleted) {
    const Vec3 spot{0, 0, 12};
    for (ModelCell* cell : game.FindAll<ModelCell>(Search::IncludeInactive)) {
        SCOPED_TRACE(cell->Object().Name);
        const CreatedObject_SO& entry = Obtain(*cell);
        // Aims at the same spot again each round, since looking for a solid part has moved the
        // view.
        game.AimAt(spot);
        game.Wait(1);
        game.HoldFor("ShootButton", 0.1F);
        game.Wait(1);
        // A weapon goes into the player's hand and leaves no object to delete, so its round ends
        // here.
        if (entry.GetCreatedObjectType() == model::CreatedObjectType::Weapon) {
            EXPECT_EQ(game.Find<player::PlayerWeaponInventory>().CurrentWeapon()->WeaponSO(), &entry);
            continue;
        }

        const std::vector<CreatedObject*> all = game.FindAll<CreatedObject>();
        // Found by the entry it was made from, not by its place in the list.
        const auto found = std::ranges::find(all, &entry, &CreatedObject::CurrentObjectData);
        ASSERT_NE(found, all.end());
        // Held by a Ref, which turns false once the object is gone; a plain pointer could not be
        // tested after the deletion.
        const Ref<CreatedObject> spawned = *found;
        AimAtSolidPart(spawned->Object());
        player::GravityGunRaycast::Instance->DeleteModelWithoutAd();
        game.Wait(0.3F);
        // Stops the whole test, because an object left standing at the spot would be in the way of
        // the entries after it.
        ASSERT_FALSE(spawned);
    }
}

}
}
