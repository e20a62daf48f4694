/*
 * Follows the player's health through damage, healing, death and return, as seen in the health
 * value, the screen and the saved counters. Hurt feeds damage in, Run lets the countdown pass, and
 * RestartButton cuts it short. The dead flag is read through the class and not through a player,
 * so it can outlive the one that set it.
 */
#include "platform/device/Preferences.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "player/health/PlayerHealth.h"
#include "player/movement/PlayerMovement.h"
#include "support/ArmedPlayer.h"
#include "support/ReportedEvents.h"

namespace player {
namespace {

using testing::Contains;
using testing::ElementsAre;

class PlayerHealthTest : public testing::Test {
protected:
    void Hurt(float damage) { health.TakeDamage(damage, nullptr, nullptr); }
    std::vector<std::string> Events() { return support::ReportedEvents(game.DataFolder()); }
    float DeathScreenScale() { return game.Part("DeathScreen").LocalScale().x; }

    support::ArmedPlayer game;
    PlayerHealth& health = game.Get<PlayerHealth>();
    // Read before any damage is done, so it holds the maximum; the tests state their damage as
    // parts of it.
    const float full = health.Health();
};

TEST_F(PlayerHealthTest, AHitFlashesAndLowersTheBarAndHealingIsReportedBeforeItIsCapped) {
    std::vector<float> reported;
    PlayerHealth::OnHealthChange.Subscribe(health, [&](float now, float) { reported.push_back(now); });
    const Image& blood = game.Part("BloodFlash").Require<Image>();

    Hurt(full / 4);
    EXPECT_FLOAT_EQ(game.Part("HealthBar").Require<Slider>().Value(), 0.75F);
    EXPECT_TRUE(game.RunUntil([&] { return blood.Tint.a == 1; }, 1));
    EXPECT_TRUE(game.RunUntil([&] { return blood.Tint.a == 0; }, 1));

    health.AddHealth(full);
    // Healing by the full amount from three quarters gives 1.75 times the maximum. Subscribers get
    // that raw sum, while the stored health stops at the maximum.
    EXPECT_THAT(reported, ElementsAre(0.75F * full, 1.75F * full));
    EXPECT_EQ(health.Health(), full);
}

TEST_F(PlayerHealthTest, DiesOnceAndComesBackAtTheStartAfterFiveSeconds) {
    int deaths = 0;
    health.OnDead.Subscribe(health, [&] { ++deaths; });
    game.Body().SetPosition({8, 0, 8});
    Hurt(full);
    // This blow lands on a dead player: it must not count as a second death, but it is taken off
    // the health the player returns with.
    Hurt(30);
    game.Run(0.5F);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(DeathScreenScale(), 1);
    EXPECT_EQ(game.Part("DeathScreen/Clock/Label").Require<Text>().GetText(), "4");
    EXPECT_FALSE(game.Get<PlayerMovement>().IsEnabled());
    EXPECT_FALSE(game.Get<PlayerWeaponInventory>().IsEnabled());
    EXPECT_FALSE(game.Shows("JetpackButton"));

    // This ends at 4.9 seconds, just short of the five, and the next run ends at 5.5.
    game.Run(4.4F);
    EXPECT_TRUE(PlayerHealth::IsDeadFlag());
    game.Run(0.6F);
    EXPECT_FALSE(PlayerHealth::IsDeadFlag());
    EXPECT_EQ(health.Health(), full - 30);
    EXPECT_EQ(DeathScreenScale(), 0);
    EXPECT_TRUE(game.Get<PlayerMovement>().IsEnabled());
    EXPECT_TRUE(game.Shows("JetpackButton"));
    EXPECT_THAT(game.Body().Position(), support::IsNear({0, 0, -10}, 0.1F));
}

TEST_F(PlayerHealthTest, BlowsOnTheDeadLowerTheHealthItComesBackWithButNeverKillIt) {
    const struct {
        float whileDead;  // as a share of the maximum
        float after;
    } cases[] = {{0, 1}, {0.3F, 0.7F}, {0.99F, 0.01F}, {1, 0}, {2.5F, 0}};
    for (const auto& [whileDead, after] : cases) {
        SCOPED_TRACE(whileDead);
        Hurt(full);
        Hurt(whileDead * full);
        game.Click("RestartButton");
        EXPECT_FALSE(PlayerHealth::IsDeadFlag());
        EXPECT_FALSE(health.IsDead());
        // The result never falls below 1: blows worth 1 or 2.5 times the maximum leave a share of
        // 0, and the player still returns with 1 health.
        EXPECT_NEAR(health.Health(), std::max(after * full, 1.0F), 1e-3F);
        game.Run(1);
    }
}

TEST_F(PlayerHealthTest, TheButtonRespawnsOnceAndOnlyTheDead) {
    game->Get<Preferences>().SetInt("Dead", 6);
    // The player is alive here, so this click must not count as a respawn.
    game.Click("RestartButton");
    Hurt(full);
    game.Run(2);
    game.Click("RestartButton");
    EXPECT_FALSE(health.IsDead());
    game.Click("RestartButton");
    // Runs past the end of the five-second countdown, which must not respawn the player again
    // after the button has.
    game.Run(5);

    EXPECT_EQ(game->Get<Preferences>().GetInt("Respawn"), 1);
    EXPECT_THAT(Events(), testing::AllOf(Contains("Dead whatCount=7"), Contains("Respawn whatCount=1")));
}

TEST_F(PlayerHealthTest, APlayerLeftDeadDoesNotHauntTheNext) {
    Hurt(full);
    game.Body().Destroy();
    game.Step();
    game.Build("{template: templates/player/player}");
    // Six seconds outlast the countdown of the destroyed player, so a respawn left running would
    // show up in the saved counter.
    game.Run(6);
    EXPECT_FALSE(PlayerHealth::IsDeadFlag());
    EXPECT_FALSE(game->Get<Preferences>().HasKey("Respawn"));
}

}
}
