/*
 * Hands the shell's component and settings types to the registry it is given. The types are
 * grouped roughly by the folders of their headers: scopes and loading, levels, catalogue, tuning,
 * settings. Components go in through Add and the two settings types through AddSettings. A new
 * shell type needs both its header above and its name in one of these lists to be registered from
 * here.
 */
#include "shell/Types.h"

#include "shell/catalogue/ModelsMenu.h"
#include "shell/catalogue/ModelsMenuController.h"
#include "shell/catalogue/ModelsMenuSubCategoryButton.h"
#include "shell/catalogue/ModelsSubCategoryScrollItem.h"
#include "shell/catalogue/PanelController.h"
#include "shell/catalogue/cells/ModelCell.h"
#include "shell/catalogue/cells/PanelCell.h"
#include "shell/catalogue/cells/URLCell.h"
#include "shell/levels/LevelButton.h"
#include "shell/levels/LevelsScreen.h"
#include "shell/levels/LoadButton.h"
#include "shell/levels/MiniGamesLevelSelector.h"
#include "shell/levels/ReverseTimer.h"
#include "shell/levels/SceneLevelLoader.h"
#include "shell/loading/LoadingPanel.h"
#include "shell/loading/LoadingPanelMenu.h"
#include "shell/scopes/BootLifetimeScope.h"
#include "shell/scopes/GameLifetimeScope.h"
#include "shell/scopes/MenuLifetimeScope.h"
#include "shell/settings/Language.h"
#include "shell/settings/LanguageMark.h"
#include "shell/settings/Links.h"
#include "shell/settings/Restart.h"
#include "shell/settings/TelegramButton.h"
#include "shell/settings/Translations.h"
#include "shell/tuning/CheatMenuChecker.h"
#include "shell/tuning/CheatMenuItem_UI.h"
#include "shell/tuning/CheatMenu_UI.h"

namespace shell {

void AddShellTypes(TypeRegistry& types) {
    types.Add<BootLifetimeScope, MenuLifetimeScope, GameLifetimeScope, LoadingPanel, LoadingPanelMenu>();
    types.Add<LevelButton, LevelsScreen, LoadButton, MiniGamesLevelSelector, ReverseTimer, SceneLevelLoader>();
    // CellPage is not listed, being only a base: ModelsMenu and ModelsSubCategoryScrollItem bring
    // in its fields through schema.Base.
    types.Add<ModelsMenuController, ModelsMenu, ModelsSubCategoryScrollItem, ModelsMenuSubCategoryButton>();
    types.Add<PanelController, ModelCell, PanelCell, URLCell>();
    types.Add<CheatMenuChecker, CheatMenu_UI, CheatMenuItem_UI>();
    types.Add<Language, LanguageMark, Restart, TelegramButton, Translations>();
    types.AddSettings<LanguageSettings>();
    types.AddSettings<Links>();
}

}
