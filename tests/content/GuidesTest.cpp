/*
 * Follows the designers' guides to the letter: their example files are added to a copy of the
 * shipped content, which must then load without a problem. The fixture's constructor does the
 * copying and writing, so the content is complete before the test body loads it. A gnome from that
 * content then has to hurt the Brawler.
 */
#include <fstream>

#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "platform/scene/ContentCheck.h"
#include "support/Arena.h"

namespace support {
namespace {

using testing::IsEmpty;

/// The designers' guides, and how many new files each of them writes out in full.
const std::pair<const char*, size_t> kGuides[] = {
    {"toys.md", 2}, {"weapons.md", 2}, {"vehicles.md", 2}, {"maps.md", 2}};

/// A copy of the shipped content, with every YAML block of the guides whose first line names a file under `content/`
/// written there.
class Guides : public testing::Test {
protected:
    Guides() {
        std::filesystem::copy(app::ShippedContent(), content.Path(), std::filesystem::copy_options::recursive);
        for (const auto& [guide, files] : kGuides) {
            SCOPED_TRACE(guide);
            // WriteOut silently skips blocks that do not fit, so the exact count is what reveals
            // an example whose fence or first line has changed.
            EXPECT_EQ(WriteOut(app::ShippedContent().parent_path() / "docs" / guide), files);
        }
    }

    size_t WriteOut(const std::filesystem::path& guide) {
        constexpr std::string_view kPrefix = "# content/";
        std::ifstream lines(guide);
        size_t written = 0;
        std::string line;
        while (std::getline(lines, line)) {
            // The second read happens only after an opening fence, and replaces it with the
            // block's first line. From `# content/maps/a.yaml` the file becomes `maps/a.yaml`.
            if (line != "```yaml" || !std::getline(lines, line) || !line.starts_with(kPrefix)) continue;
            const std::string file = line.substr(kPrefix.size());
            std::string text;
            while (std::getline(lines, line) && line != "```") text += line + "\n";
            // An example that overwrote a shipped file would no longer show how to add a new one.
            EXPECT_FALSE(std::filesystem::exists(content.Path() / file)) << file << " is shipped already";
            content.Write(file, text);
            ++written;
        }
        return written;
    }

    TempFolder content;
};

TEST_F(Guides, AddContentThatLoadsAndAToyThatFights) {
    Content loaded(content.Path(), WithEngineTypes(app::GameTypes()));
    EXPECT_THAT(CheckContent(loaded).Problems(), IsEmpty());

    Arena arena({.contentFolder = content.Path()});
    model::CreatedObject& gnome = arena.Spawn("catalogue/creatures/gnome", {0, 0, -6});
    const Ref<model::CreatedObject> brawler = arena.Spawn("catalogue/creatures/brawler");
    gnome.Attack->StartAttackSingleTarget(&brawler->Object());
    EXPECT_TRUE(arena.RunUntil([&] { return brawler->Health->CurrentHealth() < brawler->Health->StartHealth(); }, 8));
}

}
}
