/*
 * Wires a tile to the button and the countdown beside it and keeps the entry it shows; clicks and
 * time-outs reach the derived cell through virtual handlers.
 */
#include "shell/catalogue/cells/ModellCellBase.h"

#include "model/CreatedObject_SO.h"
#include "platform/ui/widgets/Button.h"
#include "shell/levels/ReverseTimer.h"

namespace shell {

void ModellCellBase::Describe(Schema<ModellCellBase>& schema) {
    schema.Needs<Button>();
    schema.Needs<ReverseTimer>();
}

void ModellCellBase::OnCreate() {
    _selectButton = Require<Button>();
    _timer = Require<ReverseTimer>();
    _selectButton->OnClick.Subscribe(*this, &ModellCellBase::OnCellClick);
    _timer->OnTimeOut.Subscribe(*this, &ModellCellBase::OnTimeOut);
}

void ModellCellBase::SetEntry(const model::CreatedObject_SO& entry) {
    // Only the address is kept, so the entry must outlive the cell.
    _createdObjectSo = &entry;
    Object().Name = entry.Name() + "Cell";
}

}
