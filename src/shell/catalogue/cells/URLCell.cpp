/*
 * Shows an entry's link icon on the tile and hands the entry's target address to the device when
 * tapped.
 */
#include "shell/catalogue/cells/URLCell.h"

#include "model/CreatedObject_SO.h"
#include "platform/device/Device.h"
#include "platform/ui/widgets/Image.h"

namespace shell {

void URLCell::Describe(Schema<URLCell>& schema) {
    schema.Base<ModellCellBase>();
    schema.Field("modelCellIcon", &URLCell::modelCellIcon).Required();
}

void URLCell::SetUpURL(const model::CreatedObject_SO& entry) {
    // The base keeps the entry, which the tap handler reads later.
    ModellCellBase::SetUpURL(entry);
    modelCellIcon->SetSprite(entry.UrlSettings.UrlIcon);
}

void URLCell::OnCellClick() { GetWorld().Get<Device>().OpenLink(_createdObjectSo->UrlSettings.TargetURL); }

}
