/*
 * Checks that the balance is loaded from the preferences, that changes reach both the label and
 * the saved value, and that sums stop at the largest int.
 */
#include <limits>
#include <optional>

#include "platform/device/Preferences.h"
#include "platform/ui/widgets/Text.h"
#include "player/money/PlayerMoney.h"
#include "player/money/PlayerMoney_UI.h"
#include "support/TestWorld.h"

namespace player {
namespace {

constexpr int kRich = std::numeric_limits<int>::max();

TEST(PlayerMoneyTest, LoadsTheBalanceAndStoresAndShowsEveryChange) {
    support::TestWorld world;
    auto& saved = world->Get<Preferences>();
    saved.SetInt("PlayerMoney", 100);
    const SceneObject& purse = world.Build("components: [Text, PlayerMoney, PlayerMoney_UI: {PlayerMoneyText: .}]");
    // A reference to the widget's own text, so the later checks see each change without fetching
    // it again.
    const std::string& label = purse.Require<Text>().GetText();
    world.Step();
    EXPECT_EQ(label, "100$");

    PlayerMoney& money = *PlayerMoney::Instance;
    money.AddMoney(20);
    EXPECT_TRUE(money.HaveEnoughMoney(120));
    EXPECT_FALSE(money.HaveEnoughMoney(121));
    money.RemoveMoney(45);
    EXPECT_EQ(label, "75$");
    EXPECT_EQ(saved.GetInt("PlayerMoney"), 75);
}

// A debt is kept as it was saved, and no sum wraps round past the ends of the range.
TEST(PlayerMoneyTest, LoadsTheSavedBalanceAsItIs) {
    struct Case {
        std::optional<int> saved;
        std::string shown;
    };
    for (const auto& [saved, shown] : {Case{std::nullopt, "0$"}, Case{-30, "-30$"}, Case{kRich, "2147483647$"}}) {
        SCOPED_TRACE(shown);
        support::TestWorld world;
        auto& preferences = world->Get<Preferences>();
        if (saved) preferences.SetInt("PlayerMoney", *saved);
        const SceneObject& purse = world.Build("components: [Text, PlayerMoney, PlayerMoney_UI: {PlayerMoneyText: .}]");
        world.Step();
        EXPECT_EQ(purse.Require<Text>().GetText(), shown);
        // The fallback of 1 tells a stored 0 from a missing key: with nothing saved before,
        // loading must have written the 0 itself.
        EXPECT_EQ(preferences.GetInt("PlayerMoney", 1), saved.value_or(0));

        PlayerMoney& money = *PlayerMoney::Instance;
        EXPECT_EQ(money.HaveEnoughMoney(0), saved.value_or(0) >= 0);
        // From -30 this gives 2147483617, and from the maximum it has to stay there. Removing the
        // smallest int amounts to adding 2147483648, which no int can hold, so the balance must
        // stop at the maximum in all three cases.
        money.AddMoney(kRich);
        money.RemoveMoney(std::numeric_limits<int>::min());
        EXPECT_EQ(money.Money(), kRich);
    }
}

}
}
