#include <algorithm>
#include <cstdint>
#include <limits>

#include "player/money/PlayerMoney.h"
#include "support/Catalogue.h"
#include "support/Playtest.h"

namespace support {
namespace {

/// Those whose values the game reads. Of the others it only asks whether they are there.
std::vector<std::string> KeysWithValues() {
    std::vector<std::string> keys{"ABVersionIsGiven",  "BossIndex",           "Coins",       "Dead",
                                  "GameVolume",        "Interstitial",        "Language",    "ModelIsChosen",
                                  "PlayerMoney",       "RateButton_dayCheck", "Respawn",     "Rewarded",
                                  "SavedTimeFortress", "TownPresent",         "UserConsent", "WhatMinute"};
    Content content(app::ShippedContent(), WithEngineTypes(app::GameTypes()));
    for (const model::CreatedObject_SO* entry : AllEntries(content)) {
        for (const char* prefix : {"SavedTime", "RewardsWatched"}) keys.push_back(prefix + entry->ModelName());
    }
    return keys;
}

void Store(Preferences& saved, const std::string& key, const PreferenceValue& value) {
    if (const auto* number = std::get_if<int>(&value)) saved.SetInt(key, *number);
    if (const auto* number = std::get_if<float>(&value)) saved.SetFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) saved.SetString(key, *text);
}

TEST(Playthrough, NonsenseUnderEveryPreferencesKey) {
    const std::vector<PreferenceValue> nonsense{std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max(),
                                                -1e38F,
                                                kInfinity,
                                                std::numeric_limits<float>::quiet_NaN(),
                                                "",
                                                "99999999999-99-99",
                                                "{}%s\xff\xfe" + std::string(100'000, '9')};
    const std::vector<std::string> keys = KeysWithValues();
    for (const PreferenceValue& value : nonsense) {
        SCOPED_TRACE(testing::PrintToString(value).substr(0, 120));
        Playtest game({.prepare = [&](const TempFolder&, Preferences& saved) {
            for (const std::string& key : keys) Store(saved, key, value);
        }});
        for (const char* scene : {"Meadow", "Fortress", "GunRun", "MiniGames"}) {
            game.Wait(1.5F);
            EXPECT_THAT(game.ReachableControls(), testing::Not(testing::IsEmpty())) << game.SceneName();
            if (const auto purse = player::PlayerMoney::Instance) {
                const int64_t before = purse->Money();
                purse->AddMoney(5);
                EXPECT_EQ(game.Get<Preferences>().GetInt("PlayerMoney"),
                          std::min<int64_t>(before + 5, std::numeric_limits<int>::max()));
            }
            game.GetWorld().Scenes().Load(scene);
            game.WaitForScene(scene);
        }
        game.Wait(1.5F);
    }
}

}
}
