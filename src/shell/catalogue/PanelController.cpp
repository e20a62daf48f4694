/*
 * Listens for clicks on panel cells, closes the catalogue and creates the clicked entry's panel
 * under panelSpawnParent.
 */
#include "shell/catalogue/PanelController.h"

#include "model/CreatedObject_SO.h"
#include "shell/catalogue/ModelsMenuController.h"
#include "shell/catalogue/cells/PanelCell.h"

namespace shell {

void PanelController::Describe(Schema<PanelController>& schema) {
    schema.Field("panelSpawnParent", &PanelController::panelSpawnParent).Required();
}

void PanelController::OnCreate() { PanelCell::OnPanelCellClick.Subscribe(*this, &PanelController::OpenPanel); }

void PanelController::OpenPanel(const model::PanelSettings& settings) {
    ModelsMenuController::Instance->CloseModelsMenu();
    // Panel is dereferenced untested; CellPage makes panel cells only for entries that have one.
    GetWorld().Instantiate(*settings.Panel, panelSpawnParent.Get());
}

}
