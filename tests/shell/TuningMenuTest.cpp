/*
 * Checks which creature the crosshair picks for the tuning menu, and what the rows of health,
 * damage and speed show and change. The fixture puts the shipped player in an arena. Aiming runs a
 * frame, in which the checker finds the creature and the rows take its values; clicks on the rows
 * then change the creature itself.
 */
#include "creatures/CreatedEntityObjectMovement.h"
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/PlayableCreature.h"
#include "platform/ui/widgets/Text.h"
#include "shell/tuning/CheatMenuChecker.h"
#include "support/ArmedPlayer.h"
#include "support/Catalogue.h"
#include "support/Dummies.h"

namespace support {
namespace {

using model::CreatedObject;

class TuningMenuTest : public testing::Test {
protected:
    std::string Shown(const std::string& row) { return game.Part(row + "Row/Value").Require<Text>().GetText(); }

    // Looks at the sky first, so that a creature already current is let go and found anew, which
    // is when it is healed and its values are read.
    void AimAfreshAt(const CreatedObject& creature) {
        game.AimAt({0, 50, 0});
        game.AimAt(creature.Object().Position() + kUp);
    }

    ArmedPlayer game;
};

TEST_F(TuningMenuTest, AimingHealsTheCreatureAndPullsItsValuesWithinTheLimits) {
    CreatedObject& creature = game.Spawn(Dummy{.health = 150, .damage = 9000, .speed = 3.3F}.Entry());
    game.Run(1);
    // Takes 110 of the 150, so the full 150 below shows the healing.
    creature.Health->TakeDamage(110, nullptr, nullptr);
    AimAfreshAt(creature);

    EXPECT_EQ(creature.Health->CurrentHealth(), 150);
    EXPECT_EQ(Shown("Health"), "150");
    EXPECT_EQ(creature.Attack->GetValue(), 5000) << "the damage row's upper limit";
    EXPECT_EQ(Shown("Damage"), "5000");
    EXPECT_FLOAT_EQ(creature.Movement->GetValue(), 3.3F);
    // The speed row shows ten times the value.
    EXPECT_EQ(Shown("Speed"), "33");
}

TEST_F(TuningMenuTest, AimingAtAnUnhurtShippedCreatureLeavesItAsItWasSpawned) {
    for (const model::CreatedObject_SO* entry : AllEntries(game->GetContent())) {
        if (!model::IsPlayableCreature(entry->GetCreatedObjectType())) continue;
        SCOPED_TRACE(entry->ModelName());
        // The creature grows while the crosshair is on the sky, so that its values can be read
        // before the menu touches them.
        game.AimAt({0, 50, 0});
        CreatedObject& creature = SpawnAt(game.Factory(), *entry, game.Body(), {0, 0, 0});
        game.Run(1);
        const auto values = [&] {
            // A creature may lack some of these parts; 0 then stands for the missing one on both
            // sides of the comparison.
            return Vec3(creature.Health ? creature.Health->CurrentHealth() : 0,
                        creature.Attack ? creature.Attack->GetValue() : 0,
                        creature.Movement ? creature.Movement->GetValue() : 0);
        };
        const Vec3 spawned = values();
        game.AimAt(creature.Object().Position() + kUp);
        EXPECT_EQ(game.Get<shell::CheatMenuChecker>().CurrentEntity(), &creature);
        EXPECT_EQ(values(), spawned) << "a value outside the tuning rows' limits";
        // SpawnAt may give a CreatedObject below the root, so the removal starts from the root to
        // take the whole hierarchy.
        creature.Object().Root().Destroy();
        game.Step();
    }
}

TEST_F(TuningMenuTest, StepsGrowWithTheValueAndStopAtTheLimits) {
    // The step is 1 below 100, 10 from 100, 100 from 1000 and 1000 from 10000, but a value right
    // on a border goes down by the smaller step: 100 to 99, 1000 to 990. Health stays within 1 and
    // 50000. The text rounds halves to the even number: 12.5 shows 12 and 13.5 shows 14.
    const struct {
        float from;
        std::string button;
        float to;
        const char* shown;
    } cases[] = {
        {99, "Plus", 100, "100"},       {100, "Plus", 110, "110"},       {110, "Minus", 100, "100"},
        {100, "Minus", 99, "99"},       {1000, "Plus", 1100, "1100"},    {1000, "Minus", 990, "990"},
        {10000, "Minus", 9900, "9900"}, {10000, "Plus", 11000, "11000"}, {49500, "Plus", 50000, "50000"},
        {1, "Minus", 1, "1"},           {11.5F, "Plus", 12.5F, "12"},    {12.5F, "Plus", 13.5F, "14"},
    };
    CreatedObject& creature = game.FaceDummy({0, 0, 0});
    for (const auto& [from, button, to, shown] : cases) {
        creature.Health->UpdateHealthValues(from);
        AimAfreshAt(creature);
        game.Click("HealthRow/" + button);
        EXPECT_EQ(creature.Health->CurrentHealth(), to) << from << ' ' << button;
        EXPECT_EQ(Shown("Health"), shown);
    }
}

TEST_F(TuningMenuTest, RowsActOnTheLastCreatureUntilItIsGone) {
    CreatedObject& creature = game.FaceDummy({0, 0, 0});
    const auto values = [&] {
        return Vec3(creature.Health->StartHealth(), creature.Attack->GetValue(), creature.Movement->GetValue());
    };
    game.AimAt({0, 50, 0});
    game.Step();
    EXPECT_FALSE(game.Shows("TuneButton"));

    // Click reaches hidden buttons, and the rows still hold the creature that the aim has left.
    for (const char* button : {"HealthRow/Minus", "DamageRow/Plus", "SpeedRow/Plus"}) game.Click(button);
    EXPECT_THAT(values(), IsNear({99, 11, 4.5F}));
    game.Click("ResetButton");
    EXPECT_THAT(values(), IsNear({100, 10, 4}));
    EXPECT_EQ(Shown("Speed"), "40");

    creature.Object().Destroy();
    game.Step();
    // With the creature gone the clicks have nothing to act on, and getting through them is the
    // whole check.
    game.Click("SpeedRow/Plus");
    game.Click("ResetButton");
}

TEST_F(TuningMenuTest, TheFirstCreatureStaysUntilTheAimMissesAndABossIsNeverFound) {
    const auto& checker = game.Get<shell::CheatMenuChecker>();
    CreatedObject& first = game.FaceDummy({-4, 0, 0});
    CreatedObject& second = game.FaceDummy({0, 0, 0});
    EXPECT_EQ(checker.CurrentEntity(), &first);
    // FaceDummy moved the aim straight from the first to the second, which keeps the first; the
    // look at the sky frees it.
    AimAfreshAt(second);
    EXPECT_EQ(checker.CurrentEntity(), &second);
    AimAfreshAt(game.FaceDummy({4, 0, 0}, model::CreatedObjectType::Boss));
    EXPECT_EQ(checker.CurrentEntity(), nullptr);
}

}
}
