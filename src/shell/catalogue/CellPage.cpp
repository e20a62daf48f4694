/*
 * Turns catalogue entries into cells under a given parent, choosing the template by what the entry
 * holds. ModelsMenu uses it for its flat grid and ModelsSubCategoryScrollItem for its page.
 */
#include "shell/catalogue/CellPage.h"

#include "model/CreatedObject_SO.h"
#include "shell/catalogue/cells/ModellCellBase.h"

namespace shell {

void CellPage::Describe(Schema<CellPage>& schema) {
    schema.Field("modelCellBasePrefab", &CellPage::modelCellBasePrefab).Required();
    schema.Field("urlCellPrefab", &CellPage::urlCellPrefab).Required();
    schema.Field("panelCellPrefab", &CellPage::panelCellPrefab).Required();
}

bool CellPage::CreateCells(const std::vector<const model::CreatedObject_SO*>& entries, SceneObject& parent,
                           WithoutIcon withoutIcon) const {
    World& world = GetWorld();
    for (const model::CreatedObject_SO* entry : entries) {
        // Cells already made stay: with the third of five entries absent, the first two have cells
        // and the last two get none.
        if (entry == nullptr) return false;
        const bool isLink = !entry->UrlSettings.TargetURL.empty();
        const bool isPanel = entry->PanelSettings.Panel != nullptr;
        // An entry with both a link and a panel gets two cells and no model cell.
        if (!isLink && !isPanel && (entry->ModelIcon != nullptr || withoutIcon == WithoutIcon::Show)) {
            world.Instantiate(modelCellBasePrefab, &parent).SetUpCell(entry->ModelIcon, *entry);
        }
        if (isLink) world.Instantiate(urlCellPrefab, &parent).SetUpURL(*entry);
        if (isPanel) world.Instantiate(panelCellPrefab, &parent).SetUpPanel(*entry);
    }
    return true;
}

}
