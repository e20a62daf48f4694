#include <algorithm>

#include "model/CreatedObject.h"
#include "shell/catalogue/ModelsMenuSubCategoryButton.h"
#include "shell/catalogue/cells/ModelCell.h"
#include "support/Playtest.h"

namespace support {
namespace {

Playtest MeadowIn(const char* language) {
    PlaytestOptions options{.scene = "Meadow"};
    options.host.language = language;
    return Playtest(options);
}

TEST(Playthrough, ControlsAndCatalogueFitEveryLanguage) {
    for (const char* language : {"en", "ru", "tr", "es", "pt", "fr"}) {
        SCOPED_TRACE(language);
        Playtest game = MeadowIn(language);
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
    const auto cells = game.FindAll<shell::ModelCell>(Search::IncludeInactive);
    ASSERT_FALSE(cells.empty());
    for (const shell::ModelCell* cell : cells) {
        const std::string name = game.TextOf(cell->Object().Name + "/Name");
        EXPECT_TRUE(std::ranges::none_of(name, [](char letter) { return letter >= 'a' && letter <= 'z'; })) << name;
    }
}

}
}
