/*
 * Plays the coin and pickup economy through real input on a running game, and checks money, screen
 * texts and the weapon in hand. The helpers find coin stands by what they show, step the player on
 * and off them, and wait for a number to come round on the wheel. The first two tests are single
 * long sessions in which each step relies on the money, stock and waiting time left by the one
 * before, so their order matters. The last test starts a new game for each map and checks only
 * what the coins pay.
 */
#include <algorithm>
#include <span>

#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "modes/coins/Coin.h"
#include "modes/coins/Roulette.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/Text.h"
#include "player/money/PlayerMoney.h"
#include "player/weapons/PlayerWeaponInventory.h"
#include "player/weapons/WeaponBehaviour.h"
#include "support/Playtest.h"
#include "support/ReportedEvents.h"

namespace support {
namespace {

using testing::IsSupersetOf;

// Visit ends here, off the stand, so that the next visit is a fresh step onto one.
const Vec3 kEmptyLawn{0, 0, 3};

int Money() { return player::PlayerMoney::Instance->Money(); }

/// Of all coin stands, or of those that are showing this metal.
std::vector<Vec3> StandPlaces(Playtest& game, std::string_view metal = "Hover") {
    // Each stand must have a child of the given name, since the result of Find is used unchecked.
    // The list is a snapshot: a stand whose coin has been taken keeps its place in it.
    std::vector<Vec3> places;
    for (const modes::Coin* stand : game.FindAll<modes::Coin>()) {
        if (stand->Object().Find(metal)->IsActive()) places.push_back(stand->Object().Position());
    }
    return places;
}

/// Steps in and out again, and gives the money gained.
int Visit(Playtest& game, Vec3 stand) {
    // A difference rather than a total, so it holds whatever the player already owns; 0 means that
    // the stand gave nothing.
    const int before = Money();
    for (const Vec3 place : {stand, kEmptyLawn}) {
        game.PlacePlayer(place);
        game.Wait(0.1F);
    }
    return Money() - before;
}

/// Waits until this number is drawn at the top of the wheel, under the pointer.
void AwaitUnderPointer(Playtest& game, std::string_view label) {
    // The pointer is measured once and the numbers on every check, as only they move. A number
    // counts when it is within 30 of the pointer sideways and less than 150 below it, which rules
    // out the one passing the foot of the wheel.
    const auto middleOf = [&](const SceneObject& object) { return game.Get<Ui>().ScreenRectOf(object)->Center(); };
    const Vec2 pointer = middleOf(game.Find("Stage/Pointer"));
    game.WaitUntil("it is under the pointer", [&] {
        return std::ranges::any_of(game.Find("RoulettePanel/Wheel").Children(), [&](const SceneObject* segment) {
            const SceneObject* number = segment->Find("Number");
            return number != nullptr && number->Require<Text>().GetText() == label &&
                   std::abs(middleOf(*number).x - pointer.x) < 30 && pointer.y - middleOf(*number).y < 150;
        });
    });
}

std::string WeaponInHand(Playtest& game) {
    return game.Find<player::PlayerWeaponInventory>().CurrentWeapon()->WeaponSO()->Name();
}

TEST(Playthrough, Coins) {
    Playtest game({.scene = "Meadow"});
    game.Wait(2);
    const std::vector<Vec3> gold = StandPlaces(game, "Gold");
    ASSERT_FALSE(gold.empty());

    game.PlacePlayer(gold[0] + Vec3(3, 0, -3));
    game.AimAt(gold[0] + kUp);
    game.Screenshot("coin-stands");
    game.WalkTo(gold[0], 1.2F);
    game.Wait(0.5F);
    EXPECT_EQ(Money(), 10);
    EXPECT_EQ(game.TextOf("Collected/Amount"), "10");
    EXPECT_FALSE(game.IsShown("LeaveRouletteButton"));
    // The prize follows the wheel as it turns: the 10 just collected times the number under the
    // pointer, so ×3 shows 30.
    for (const int times : {2, 3, 4, 5, 10}) {
        AwaitUnderPointer(game, fmt::format("×{}", times));
        EXPECT_EQ(game.TextOf("Prize/Amount"), std::to_string(10 * times));
    }

    game.Tap("ClaimButton");
    game.Wait(3);
    EXPECT_EQ(Money(), 10) << "there was no advert to watch";
    game.Screenshot("roulette-no-advert");
    // After the failed claim the wheel must be turning again, or ×10 would never arrive.
    game.Wait(5);
    AwaitUnderPointer(game, "×10");
    game.ExpectTidyScreen();
    game.Screenshot("roulette");

    game.SetAdverts(AdvertSupply::House);
    // The finger goes down early and lifts only once ×5 is under the pointer, so the release picks
    // the prize: 10 already owned and 10 × 5 won make 60.
    HeldFinger claim = game.Hold("ClaimButton");
    AwaitUnderPointer(game, "×5");
    claim.Lift();
    game.WatchAdvert();
    game.SetAdverts(AdvertSupply::None);
    EXPECT_EQ(Money(), 60);
    EXPECT_FALSE(game.IsShown("RoulettePanel"));

    // The rifle takes all 60, so the counts below start from nothing.
    game.Tap("CatalogueButton");
    game.Tap("WeaponsTab");
    game.Tap("rifleCell");
    EXPECT_EQ(WeaponInHand(game), "rifle");
    EXPECT_EQ(Money(), 0);

    // Five more coins within the minute do not open it. The first after that does.
    std::vector<Vec3> others = StandPlaces(game);
    // The stand already emptied would pay 0. At least five others must remain for the loop below.
    std::erase(others, gold[0]);
    for (const Vec3 stand : std::span(others).first(5)) EXPECT_GT(Visit(game, stand), 0);
    EXPECT_FALSE(game.IsShown("RoulettePanel"));
    EXPECT_EQ(Visit(game, others[0]), 0) << "that coin is still away";
    // Long enough for the minute to run out and for the coin taken first to be back on its stand.
    game.Wait(55);
    EXPECT_GT(Visit(game, others[0]), 0);
    game.Wait(3);
    const int collected = Money();
    EXPECT_EQ(game.TextOf("Collected/Amount"), std::to_string(collected));
    game.SetAdverts(AdvertSupply::House);
    game.Tap("LeaveRouletteButton");
    game.WaitUntil("the interstitial is over", [&] { return !game.Find("RoulettePanel").IsActive(); });
    EXPECT_EQ(Money(), collected);
    EXPECT_EQ(modes::Roulette::Singelton->NewMoneyInUI, 0);
    // Seven coins were collected: the first gold, five others, and one of those again; the visit
    // that paid 0 is not counted. The wheel ended once by the claim and once by leaving. Other
    // events may be reported too.
    EXPECT_THAT(
        ReportedEvents(game.DataFolder().Path()),
        IsSupersetOf({"Coins Counter=1", "Coins Counter=7", "RouletteEnded How=Reward", "RouletteEnded How=Inter"}));
}

TEST(Playthrough, PickupStands) {
    Playtest game({.scene = "Meadow"});
    game.Wait(2);
    const SceneObject& free = game.Find("GunStand");
    const SceneObject& paid = game.Find("ToyStand");
    const auto isStocked = [](const SceneObject& stand) { return stand.Find("Turntable")->Children()[0]->IsActive(); };
    // Each call starts again 4.5 units in front of the stand and walks in for 0.6 seconds; the
    // stick is let go when the lambda returns. An empty picture name takes no screenshot.
    const auto walkUpTo = [&](const SceneObject& stand, std::string_view picture) {
        game.PlacePlayer(stand.Position() + Vec3(0, 0, -4.5F));
        game.AimAt(stand.Position() + 1.3F * kUp);
        if (!picture.empty()) game.Screenshot(picture);
        const HeldFinger stick = game.PushJoystick({0, 1});
        game.Wait(0.6F);
    };

    EXPECT_FALSE(free.Find("AdvertBadge")->IsActive());
    walkUpTo(free, "stand-free");
    EXPECT_EQ(WeaponInHand(game), "submachine-gun");
    EXPECT_FALSE(isStocked(free));

    // With no advert to show, the stand keeps its stock and the weapon in hand does not change.
    walkUpTo(paid, "stand-advert");
    EXPECT_TRUE(isStocked(paid)) << "there was no advert to watch";
    EXPECT_EQ(WeaponInHand(game), "submachine-gun");
    game.SetAdverts(AdvertSupply::House);
    walkUpTo(paid, "");
    game.WatchAdvert();
    game.SetAdverts(AdvertSupply::None);
    EXPECT_FALSE(isStocked(paid));
    EXPECT_FALSE(paid.Find("AdvertBadge")->IsActive());

    // What the paid stand gave is proved by firing it: the shot must leave a big-helga in the
    // world. Objects may have no data, hence the null check.
    game.PlacePlayer(kEmptyLawn);
    game.AimAt(Vec3(0, 0, 10));
    game.Tap("ShootButton");
    game.Wait(1);
    EXPECT_TRUE(std::ranges::any_of(game.FindAll<model::CreatedObject>(), [](const model::CreatedObject* object) {
        return object->CurrentObjectData != nullptr && object->CurrentObjectData->Name() == "big-helga";
    }));

    Visit(game, free.Position());
    EXPECT_EQ(WeaponInHand(game), "gravity-gun") << "an empty stand gives nothing";
    // Both stands are stocked again by now, and the paid one asks for an advert once more.
    game.Wait(25);
    EXPECT_TRUE(isStocked(paid));
    EXPECT_TRUE(paid.Find("AdvertBadge")->IsActive());
    Visit(game, free.Position());
    EXPECT_EQ(WeaponInHand(game), "submachine-gun");
}

TEST(Coins, EveryFreePlayMapPaysAllThreeValues) {
    for (const char* map : {"Meadow", "Town", "Fortress"}) {
        Playtest game({.scene = map});
        game.Wait(1);
        // All three places are read before the first visit, while every stand still shows its
        // coin; at(0) throws if the map lacks one of the metals.
        const Vec3 gold = StandPlaces(game, "Gold").at(0);
        const Vec3 silver = StandPlaces(game, "Silver").at(0);
        const Vec3 plain = StandPlaces(game, "Plain").at(0);
        EXPECT_EQ(Visit(game, gold), 10) << map;
        EXPECT_EQ(Visit(game, silver), 5) << map;
        EXPECT_EQ(Visit(game, plain), 1) << map;
    }
}

}
}
