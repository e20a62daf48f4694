/*
 * Checks that the shipped modes refuse settings with which they could not be played. Each case
 * overrides part of a mode's template through Changed and is built beside a player; the build must
 * throw a ContentError that contains the fragment given with it.
 */
#include "support/TestWorld.h"

namespace support {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A shipped mode beside the player, with one of its objects changed.
std::string Changed(std::string_view mode, std::string_view change) {
    const char* const player = "{template: templates/player/player, components: [GunRunPlayerKillsCounter]}";
    // The doubled braces are fmt's escape for single ones, so the mode becomes a flow mapping
    // whose last part is the change.
    return fmt::format("children: [{}, {{template: templates/modes/{}, {}}}]", player, mode, change);
}

TEST(ModeContent, WhatCouldNeverBePlayedIsAContentError) {
    // Every character becomes the KillsCount of one gun: "055" makes three guns at 0, 5 and 5, and
    // "" an empty list. Counts are therefore limited to one digit.
    const auto guns = [](std::string_view counts) {
        std::string items;
        for (const char count : counts) {
            items += fmt::format("{{KillsCount: {}, KillsItemReward: catalogue/weapons/pistol}}, ", count);
        }
        return Changed(
            "gun-run",
            fmt::format("overrides: {{Guns: {{components: [PlayerGunsSpawner: {{gunsItems: [{}]}}]}}}}", items));
    };
    const auto enemy = [](int count, std::string_view entry) {
        return Changed("gun-run", fmt::format("overrides: {{Enemies: {{components: [EnemySpawner: {{enemyItems: "
                                              "[{{KillsCount: {}, KillsItemReward: catalogue/{}}}]}}]}}}}",
                                              count, entry));
    };
    // For the guns, both 055 and 00 end on a repeated count. A lone enemy with a count of 1 leaves
    // none for zero kills, so the mode could not start.
    const std::pair<std::string, const char*> cases[] = {
        {Changed("boss-waves", "components: [BossSpawner: {bossesSo: []}]"), "bossesSo"},
        {Changed("boss-waves", "components: [BossSpawner: {bossesSo: [catalogue/creatures/brawler]}]"), "type Boss"},
        {Changed("boss-waves", "components: [Boss_UI: {bossIcons: [sprites/icons/skull]}]"), "for every boss"},
        {guns(""), "gunsItems"},
        {guns("055"), "never ends"},
        {guns("00"), "never ends"},
        {enemy(1, "creatures/brawler"), "never starts"},
        {enemy(0, "weapons/pistol"), "an enemy must be"},
        {Changed("roulette", "overrides: {Sensor: {components: [Roulette: {_roulettePanel: Rim}]}}"), "needs segments"},
    };
    TestWorld world;
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { world.Build(mistake.first); }, ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
    }
}

}
}
