#include <fstream>
#include <regex>
#include <sstream>

#include "platform/core/Random.h"
#include "platform/scene/ContentCheck.h"
#include "support/TestWorld.h"

namespace support {
namespace {

namespace fs = std::filesystem;

/// Replaces one match of `victim` in a file, and with `cutsOff` all that follows it too.
struct Mangling {
    const char* victim;
    const char* replacement;
    bool cutsOff = false;
};

constexpr const char* kNumber = R"(: -?\d+(\.\d+)?(?=[,}\n]))";
constexpr const char* kPath = R"(: (templates|models|sounds|sprites|catalogue|animations|effects)/[-\w/]+)";
constexpr std::array kManglings{
    Mangling{R"(: [\[{]\w)", ": [", true}, Mangling{kNumber, ": [{seven: 7}]"},    Mangling{kNumber, ": 1e300"},
    Mangling{kPath, ": nothing/here"},     Mangling{kPath, ": ../content/config"}, Mangling{kPath, ": *anchor"},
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

/// None if there is nothing of the kind in the text.
std::optional<std::string> Mangle(const std::string& text, const Mangling& mangling, Random& random) {
    const std::regex victim(mangling.victim);
    const std::vector<std::smatch> matches(std::sregex_iterator(text.begin(), text.end(), victim), {});
    if (matches.empty()) return std::nullopt;
    const std::smatch& match = random.Pick(matches);
    return text.substr(0, match.position()) + mangling.replacement +
           (mangling.cutsOff ? "" : text.substr(match.position() + match.length()));
}

TEST(MangledContent, IsAnErrorWithItsPlace) {
    const TempFolder copy;
    fs::copy(fs::canonical(app::ShippedContent()), copy.Path(), fs::copy_options::recursive);
    Random random(1);

    for (size_t index = 0; index < kFiles.size(); ++index) {
        const std::string file = kFiles.at(index);
        const std::string sound = Read(copy.Path() / file);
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
            EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(file + ":")));
            EXPECT_THAT(problems, testing::Each(testing::ContainsRegex(R"(\.yaml:[0-9]+:[0-9]+: )")));
        }
        copy.Write(file, sound);
    }
}

}
}
