/*
 * Shows an entry's panel icon on the tile and, on a tap, raises a static event that carries the
 * entry's panel settings.
 */
#include "shell/catalogue/cells/PanelCell.h"

#include "model/CreatedObject_SO.h"
#include "platform/ui/widgets/Image.h"

namespace shell {

void PanelCell::Describe(Schema<PanelCell>& schema) {
    schema.Base<ModellCellBase>();
    schema.Field("modelCellIcon", &PanelCell::modelCellIcon).Required();
}

void PanelCell::SetUpPanel(const model::CreatedObject_SO& entry) {
    ModellCellBase::SetUpPanel(entry);
    modelCellIcon->SetSprite(entry.PanelSettings.PanelIcon);
}

// A set-up call has to come before the first tap, since the entry pointer starts out null.
void PanelCell::OnCellClick() { OnPanelCellClick.Raise(_createdObjectSo->PanelSettings); }

}
