/*
 * Damages shipped content files one at a time and checks that the content check reports the damage
 * with file, line and column. Matches finds the places a pattern fits, Mangle replaces one picked
 * at random, and the test writes the result into a temporary copy, checks all of it and puts the
 * file back. The seed is fixed, so each run damages the same places as long as the content stays
 * the same.
 */
#include <regex.h>

#include <fstream>
#include <sstream>

#include "platform/core/Random.h"
#include "platform/scene/ContentCheck.h"
#include "support/TestWorld.h"

namespace support {
namespace {

namespace fs = std::filesystem;

/// Replaces one match of `victim` in a file, and with `cutsOff` all that follows it too.
struct Mangling {
    // An extended POSIX pattern, whose first group marks the part to replace. What it matches
    // outside the group stays as it is.
    const char* victim;
    const char* replacement;
    bool cutsOff = false;
};

constexpr const char* kNumber = ": (-?[0-9.]+)[,}\n]";
constexpr const char* kPath = ": ((templates|models|sounds|sprites|catalogue|animations|effects)/[-a-z0-9/]+)";
// The first turns `a: [b, c]` into `a: [`, a list that is never closed. The second turns `x: 5,`
// into `x: [{seven: 7}],`, a list where a number belongs.
constexpr std::array kManglings{
    Mangling{": ([[{][a-zA-Z0-9])", "[", true},
    Mangling{kNumber, "[{seven: 7}]"},
    Mangling{kNumber, "1e300"},
    Mangling{kPath, "nothing/here"},
    Mangling{kPath, "../content/config"},
    Mangling{kPath, "*anchor"},
};

constexpr std::array kFiles{"config.yaml",
                            "scenes/Menu.yaml",
                            "templates/player/player.yaml",
                            "catalogue/vehicles/thumper.yaml",
                            "models/props/barrel.yaml",
                            "effects/explosion.yaml"};

std::string Read(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// Where the pattern's first group matches. (`std::regex` does not compile cleanly under the sanitizers.)
std::vector<regmatch_t> Matches(const std::string& text, const char* pattern) {
    regex_t compiled;
    if (regcomp(&compiled, pattern, REG_EXTENDED) != 0) throw std::invalid_argument(pattern);
    std::vector<regmatch_t> matches;
    std::array<regmatch_t, 2> groups{};
    // Each search starts where the last match ended and reports offsets from there, so `at` is
    // added back. In `a: 1, b: 2,` the first number is at 3; the second search starts at 5 and
    // finds its number at 4, which makes 9.
    for (regoff_t at = 0; regexec(&compiled, &text[at], groups.size(), groups.data(), 0) == 0; at += groups[0].rm_eo) {
        matches.push_back({at + groups[1].rm_so, at + groups[1].rm_eo});
    }
    regfree(&compiled);
    return matches;
}

/// None if there is nothing of the kind in the text.
std::optional<std::string> Mangle(const std::string& text, const Mangling& mangling, Random& random) {
    const std::vector<regmatch_t> matches = Matches(text, mangling.victim);
    if (matches.empty()) return std::nullopt;
    const regmatch_t& match = random.Pick(matches);
    return text.substr(0, match.rm_so) + mangling.replacement + (mangling.cutsOff ? "" : text.substr(match.rm_eo));
}

TEST(MangledContent, IsAnErrorWithItsPlace) {
    const TempFolder copy;
    fs::copy(fs::canonical(app::ShippedContent()), copy.Path(), fs::copy_options::recursive);
    Random random(1);

    // Files at even positions are offered manglings 0, 2 and 4, and those at odd ones 1, 3 and 5,
    // so the list as a whole covers all six.
    for (size_t index = 0; index < kFiles.size(); ++index) {
        const std::string file = kFiles.at(index);
        const std::string sound = Read(copy.Path() / file);
        // Read returns an empty text for a file it cannot open, so a wrong name in the list stops
        // the test here.
        ASSERT_NE(sound, "") << file;
        // Each check reads the whole content, so a file gets every other mangling.
        for (size_t kind = index % 2; kind < kManglings.size(); kind += 2) {
            const Mangling& mangling = kManglings.at(kind);
            const std::optional<std::string> mangled = Mangle(sound, mangling, random);
            if (!mangled) continue;
            SCOPED_TRACE(fmt::format("{} with '{}'", file, mangling.replacement));
            copy.Write(file, *mangled);
            Content content(copy.Path(), WithEngineTypes(app::GameTypes()));
            const std::vector<std::string> problems = CheckContent(content).Problems();
            // Damage in one file may cause complaints about others, so one problem has to name
            // this file, but all of them must give a place.
            EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(file + ":")));
            EXPECT_THAT(problems, testing::Each(testing::ContainsRegex(R"(\.yaml:[0-9]+:[0-9]+: )")));
        }
        // Restored so that the next file's problems are its own.
        copy.Write(file, sound);
    }
}

}
}
