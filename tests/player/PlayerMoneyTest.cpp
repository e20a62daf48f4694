#include "platform/device/Preferences.h"
#include "platform/ui/widgets/Text.h"
#include "player/money/PlayerMoney.h"
#include "player/money/PlayerMoney_UI.h"
#include "support/TestWorld.h"

namespace player {
namespace {

TEST(PlayerMoneyTest, LoadsTheBalanceAndStoresAndShowsEveryChange) {
    support::TestWorld world;
    auto& saved = world->Get<Preferences>();
    saved.SetInt("PlayerMoney", 100);
    const SceneObject& purse = world.Build("components: [Text, PlayerMoney, PlayerMoney_UI: {PlayerMoneyText: .}]");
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

}
}
