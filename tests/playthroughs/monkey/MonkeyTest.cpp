/*
 * Runs one Monkey after another on consecutive seeds, all adding to one tally of feats.
 * Environment variables set the first seed, the number of seeds and the seconds for each.
 */
#include <algorithm>
#include <cstdlib>

#include "playthroughs/monkey/Monkey.h"

namespace support {
namespace {

constexpr int kUsualSeconds = 90;
/// Any change to the game sends each seed down another path. So with no seeds named, there are as many as it takes to
/// reach everything, within this bound.
constexpr int kMostUsualSeeds = 40;

// An unset variable gives nothing, so the caller's default applies; text that does not start with
// a number makes stoi throw.
std::optional<int> FromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::optional(std::stoi(text)) : std::nullopt;
}

std::vector<std::string> Unreached(const Feats::Tally& tally) {
    std::vector<std::string> feats = Feats::All();
    std::erase_if(feats, [&](const std::string& feat) { return tally.contains(feat); });
    return feats;
}

TEST(Playthrough, Monkey) {
    const int firstSeed = FromEnvironment("MONKEY_SEED").value_or(1);
    const std::optional<int> seeds = FromEnvironment("MONKEY_SEEDS");
    const int seconds = FromEnvironment("MONKEY_SECONDS").value_or(kUsualSeconds);

    Feats::Tally tally;
    float secondsPlayed = 0;
    int seed = firstSeed;
    // A named number of seeds is played in full. Otherwise the loop stops as soon as no feat is
    // left unreached.
    for (; seed < firstSeed + seeds.value_or(kMostUsualSeeds) && (seeds || !Unreached(tally).empty()); ++seed) {
        // A failure prints the settings that replay this seed alone.
        SCOPED_TRACE(fmt::format("MONKEY_SEED={} MONKEY_SEEDS=1 MONKEY_SECONDS={}", seed, seconds));
        Monkey monkey(seed, tally);
        EXPECT_NO_THROW(monkey.Play(static_cast<float>(seconds)));
        secondsPlayed += monkey.SecondsPlayed();
    }

    fmt::print("{} seeds, {:.0f} seconds of play:", seed - firstSeed, secondsPlayed);
    for (const auto& [feat, times] : tally) fmt::print(" {} {}", feat, times);
    fmt::print("\n");
    // A chosen set of seeds need not reach every feat.
    if (seeds) return;
    EXPECT_THAT(Unreached(tally), testing::IsEmpty());
}

}
}
