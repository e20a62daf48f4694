/*
 * Tries every catalogue entry in one running game, restarting the map between entries. Tapping a
 * cell raises OnCellSelected, whose handler in the fixture records the entry in `_chosen` and
 * `tried`; the steps that follow read `_chosen` to decide what the thing must allow. What `tried`
 * lacks once the tabs are done is then checked entry by entry.
 */
#include <set>

#include "model/PlayableCreature.h"
#include "platform/physics/Collider.h"
#include "player/tools/PlayerDragging.h"
#include "player/weapons/PlayerWeaponInventory.h"
#include "shell/catalogue/ModelsMenuSubCategoryButton.h"
#include "shell/catalogue/cells/ModelCell.h"
#include "support/Catalogue.h"
#include "support/Playtest.h"

namespace support {
namespace {

using model::CreatedObjectType;

/// Goes through the catalogue as a thorough player would: tab by tab, page by page and cell by cell. Each entry is
/// tried on the map started again, and from its choice on with luck of its own, so that no entry fares otherwise for
/// those before it.
class WholeCatalogue : public testing::Test, public Referable {
protected:
    WholeCatalogue() {
        shell::ModelCell::OnCellSelected.Subscribe(*this, [this](const model::CreatedObject_SO& entry) {
            _chosen = &entry;
            tried.insert(entry.Name());
            // Reseeding by the entry itself makes its luck the same whatever was tried before it,
            // so a failure can be repeated after entries are added or moved.
            game.GetWorld().GetRandom() = Random(SeedOf(entry));
        });
    }

    void TryTab(std::string_view tab) {
        Open(tab, std::nullopt);
        const size_t pages = game.FindAll<shell::ModelsMenuSubCategoryButton>().size();
        game.Tap("CloseCatalogue");
        game.Wait(0.3F);
        // A tab without sub-category buttons has no pages but may still have cells, so it gets one
        // pass, with no page to tap.
        for (size_t page = 0; page < std::max<size_t>(pages, 1); ++page) {
            // The number of cells is known only once the page is open. Starting at 1 lets the
            // first turn in, which then sets the true count: with 6 shown, the loop runs for cells
            // 0 to 5.
            for (size_t cell = 0, cells = 1; cell < cells; ++cell) {
                Reload();
                Open(tab, pages > 0 ? std::optional(page) : std::nullopt);
                // Found anew each turn, since the map has been started again and earlier pointers
                // are of no use.
                std::vector<shell::ModelCell*> shown = game.FindAll<shell::ModelCell>();
                // A cell scaled to nothing is still found but cannot be seen or tapped.
                std::erase_if(shown, [](const shell::ModelCell* one) { return one->Object().Scale().x == 0; });
                cells = shown.size();
                if (shown.empty()) {
                    game.Tap("CloseCatalogue");
                    break;
                }
                SCOPED_TRACE(shown[cell]->Object().Name);
                game.Tap(shown[cell]->Object());
                game.Wait(0.3F);
                TryChosen();
            }
        }
    }

    /// Starts the map again, as a player would.
    void Reload() {
        game.Tap("ReloadButton");
        game.WaitForScene("Meadow");
    }

    void TryWeapon() {
        game.AimAt({0, 4, 40});
        game.HoldFor("ShootButton", 1);
        game.Wait(2);
        const bool gravityGun = _chosen->Name() == "gravity-gun";
        // The gravity gun is the default weapon, so having it in hand must agree with having
        // chosen it, for every weapon tried.
        EXPECT_EQ(game.Find<player::PlayerWeaponInventory>().IsDefaultWeapon(), gravityGun);
        if (!gravityGun) return;
        // On a map started again nothing is chosen yet, and so its fire opens the toy box.
        game.Tap("CloseCatalogue");
        game.Wait(0.3F);
    }

    Playtest game{{.scene = "Meadow",
                   .adverts = AdvertSupply::None,
                   .prepare = [](const TempFolder&, Preferences& saved) { UnlockEverything(saved); }}};
    std::set<std::string> tried;

private:
    void Open(std::string_view tab, std::optional<size_t> page) {
        game.Tap("CatalogueButton");
        game.Tap(tab);
        game.Wait(0.3F);
        if (page) game.Tap(game.FindAll<shell::ModelsMenuSubCategoryButton>().at(*page)->Object());
        game.Wait(0.3F);
    }

    void TryChosen() {
        // The order matters: removal comes last because the other steps need the thing, and a
        // weapon turns off early because firing it leaves no thing to handle.
        const Vec3 spot{0, 0, 8};
        game.PlacePlayer({0, 0.1F, 0});
        game.AimAt(spot);
        if (_chosen->GetCreatedObjectType() == CreatedObjectType::Weapon) return TryWeapon();

        game.HoldFor("ShootButton", 0.1F);
        game.Wait(1.5F);
        const Ref<SceneObject> thing = game.SpawnedFrom(*_chosen);

        TryToRide(*thing);
        TryToTakeOver(*thing);
        Carry(*thing);
        Remove(thing);
    }

    /// Steps up to it, and puts it in the crosshair.
    void Face(const SceneObject& thing) {
        // Stands 6 short of the thing in z and on the ground, however high it is: for (1, 3, 8)
        // that is (1, 0.1, 2).
        game.PlacePlayer(Flattened(thing.Position()) + Vec3(0, 0.1F, -6));
        game.Wait(0.2F);
        game.AimAt(thing);
        // The middle of a table or an arch is thin air.
        for (const Collider* part : thing.GetComponentsInChildren<Collider>()) {
            game.Step(2);
            // The drag button can be tapped once the crosshair is on something to drag. Testing
            // before aiming anew means that the first turn judges the aim at the thing itself, and
            // later turns the part aimed at before.
            if (game.CanTap("DragButton")) return;
            // A collider's centre is given in its own object's space, so it must be brought into
            // the world first.
            game.AimAt(part->Object().WorldTransform().TransformPoint(part->Center()));
        }
    }

    void TryToRide(const SceneObject& thing) {
        const CreatedObjectType type = _chosen->GetCreatedObjectType();
        const bool drives = type == CreatedObjectType::Car || type == CreatedObjectType::Tank;
        if (!drives && type != CreatedObjectType::Helicopter && type != CreatedObjectType::Plane) return;
        Face(thing);
        game.Tap(drives ? "EnterCarButton" : "EnterAircraftButton");
        game.PressKey("W", 0.5F);
        game.PressKey("F");
        game.Tap(drives ? "LeaveCarButton" : "LeaveAircraftButton");
        game.Wait(3);
    }

    /// Every creature may be taken over, a boss too, and nothing else.
    void TryToTakeOver(const SceneObject& thing) {
        Face(thing);
        const CreatedObjectType type = _chosen->GetCreatedObjectType();
        const bool isCreature = model::IsPlayableCreature(type) || type == CreatedObjectType::Boss;
        // Checked both ways: the button must be there for creatures and must be missing for
        // everything else.
        EXPECT_EQ(game.CanTap("TakeControlButton"), isCreature);
        if (!isCreature) return;
        game.Tap("TakeControlButton");
        game.PressKey("W", 0.3F);
        game.Tap("StrikeButton");
        game.Wait(0.5F);
        game.Tap("LetGoButton");
    }

    void Carry(const SceneObject& thing) {
        // Riding or taking over may have moved both the player and the thing, so each step faces
        // it again.
        Face(thing);
        // One button does both: the first tap picks the thing up, the second lets it go.
        game.Tap("DragButton");
        EXPECT_TRUE(game.Find<player::PlayerDragging>().IsDragging());
        game.Tap("DragButton");
        game.Wait(1.5F);
    }

    // Takes the Ref and not a plain reference, because it turns empty when the object is gone, and
    // that is what the wait looks for.
    void Remove(const Ref<SceneObject>& thing) {
        Face(*thing);
        game.Tap("DeleteButton");
        game.WaitUntil(
            "it is deleted", [&] { return !thing; }, 1);
    }

    const model::CreatedObject_SO* _chosen = nullptr;
};

TEST_F(WholeCatalogue, EveryEntryIsChosenUsedAndRemoved) {
    for (const char* tab : {"CreaturesTab", "PropsTab", "CarsTab", "WeaponsTab"}) TryTab(tab);

    for (const model::CreatedObject_SO* entry : AllEntries(game.GetWorld().GetContent())) {
        if (tried.contains(entry->Name())) continue;
        SCOPED_TRACE(entry->Name());
        if (entry->GetCreatedObjectType() == CreatedObjectType::Weapon) {  // a prize of some mode
            Reload();
            // No cell offers this weapon, so the event is raised by hand. The fixture's handler
            // still runs, and sets `_chosen` for TryWeapon.
            shell::ModelCell::OnCellSelected.Raise(*entry);
            TryWeapon();
            continue;
        }
        using enum CreatedObjectType;
        // Whatever is left over must be of a type that the tabs do not offer. A car that dropped
        // off its page would fail here.
        EXPECT_THAT(entry->GetCreatedObjectType(), testing::AnyOf(Projectile, Boss, Url, Panel)) << "no page lists it";
    }
}

}
}
