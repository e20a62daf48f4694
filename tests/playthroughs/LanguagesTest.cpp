/*
 * Checks the translations from two sides. One test opens the controls and every page of the
 * catalogue in six languages, and looks for a tidy screen after each tap. The other two run in
 * Russian, whose letters differ from Latin ones, so that a text left in English can be told by its
 * bytes alone.
 */
#include <algorithm>
#include <set>

#include "model/CreatedObject.h"
#include "platform/ui/desk/KeyHint.h"
#include "platform/ui/widgets/Text.h"
#include "shell/catalogue/ModelsMenuSubCategoryButton.h"
#include "shell/catalogue/cells/ModelCell.h"
#include "shell/settings/Language.h"
#include "shell/settings/Translations.h"
#include "support/Playtest.h"

namespace support {
namespace {

// The language goes into the options because the game takes them as it is built.
Playtest MeadowIn(const char* language) {
    PlaytestOptions options{.scene = "Meadow"};
    options.host.language = language;
    return Playtest(options);
}

TEST(Playthrough, ControlsAndCatalogueFitEveryLanguage) {
    for (const char* language : {"en", "ru", "tr", "es", "pt", "fr"}) {
        SCOPED_TRACE(language);
        Playtest game = MeadowIn(language);
        // Aimed at a creature, so that the buttons for tuning and carrying have something to act
        // on.
        game.AimAt(game.Spawn("catalogue/creatures/brawler", {0, 0, 6}).Object());
        for (const char* control : {"ToolBarButton", "TuneButton", "DragButton", "CatalogueButton"}) {
            game.Tap(control);
            game.Wait(0.4F);
            game.ExpectTidyScreen();
        }
        for (const char* tab : {"PropsTab", "MapsTab", "CarsTab", "WeaponsTab", "CreaturesTab"}) {
            game.Tap(tab);
            game.Wait(0.4F);
            game.ExpectTidyScreen();
            // Without IncludeInactive, so only the pages of the tab that is open now are tapped.
            for (auto* page : game.FindAll<shell::ModelsMenuSubCategoryButton>()) {
                game.Tap(page->Object());
                game.Wait(0.4F);
                game.ExpectTidyScreen();
            }
        }
    }
}

TEST(Playthrough, EveryCatalogueNameIsTranslated) {
    Playtest game = MeadowIn("ru");
    game.Wait(0.5F);
    // The catalogue is never opened here, so its cells have to be sought among the inactive
    // objects too.
    const auto cells = game.FindAll<shell::ModelCell>(Search::IncludeInactive);
    ASSERT_FALSE(cells.empty());
    for (const shell::ModelCell* cell : cells) {
        const std::string name = game.TextOf(cell->Object().Name + "/Name");
        // Only small Latin letters give a name away: one of capitals and digits may stay as it is.
        // The bytes of Russian letters in UTF-8 are all above 0x7F and never fall between a and z.
        EXPECT_TRUE(std::ranges::none_of(name, [](char letter) { return letter >= 'a' && letter <= 'z'; })) << name;
    }
}

TEST(Playthrough, EveryFixedTextIsTranslated) {
    // Names stay as they are, and so do the letters of the title.
    const std::set<std::string, std::less<>> names{"Discord",   "Telegram", "English", "Español",
                                                   "Português", "Français", "Türkçe"};
    // Russian letters take two bytes in UTF-8, the first of them 0xD0 or 0xD1.
    const auto isEnglish = [](std::string_view words) {
        // The cast matters: std::isalpha is undefined for a negative value, which a byte of a
        // Russian letter is where char is signed.
        const auto isLatin = [](char letter) { return std::isalpha(static_cast<unsigned char>(letter)) != 0; };
        // The mask clears the lowest bit, so 0xD0 and 0xD1 both give 0xD0, while 0xD2 stays as it
        // is and does not match.
        const auto isRussian = [](char byte) { return (static_cast<unsigned char>(byte) & 0xFEU) == 0xD0U; };
        // A single Russian letter is enough to pass, so a translated sentence may hold a Latin
        // name. Digits and signs alone are not English either.
        return std::ranges::any_of(words, isLatin) && std::ranges::none_of(words, isRussian);
    };
    for (const char* scene : {"Menu", "Meadow", "Town", "Fortress", "MiniGames", "GunRun"}) {
        SCOPED_TRACE(scene);
        Playtest game = MeadowIn("ru");
        game.GetWorld().Scenes().Load(scene);
        game.WaitForScene(scene);
        const auto& table = game.GetWorld().GetContent().Settings<shell::LanguageSettings>();
        for (const Text* text : game.FindAll<Text>(Search::IncludeInactive)) {
            const std::string& words = text->GetText();
            if (!isEnglish(words) || words.size() == 1 || names.contains(words)) continue;
            const SceneObject& object = text->Object();
            if (object.GetComponentInParent<KeyHint>() != nullptr) continue;
            // One that has not been shown yet still has its English words, and changes them when it is.
            const bool willChange = !object.IsActive() && object.GetComponent<shell::Language>() != nullptr;
            // An English text fails if it is active, if it has no Language to change it, or if the
            // table has no entry for its words.
            EXPECT_TRUE(willChange && table.Find(words) != nullptr) << object.Path() << ": " << words;
        }
    }
}

}
}
