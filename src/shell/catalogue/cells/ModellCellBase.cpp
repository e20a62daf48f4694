#include "shell/catalogue/cells/ModellCellBase.h"

#include "model/CreatedObject_SO.h"
#include "platform/ui/widgets/Button.h"

namespace shell {

void ModellCellBase::Describe(Schema<ModellCellBase>& schema) { schema.Needs<Button>(); }

void ModellCellBase::OnCreate() {
    _selectButton = Require<Button>();
    _selectButton->OnClick.Subscribe(*this, &ModellCellBase::OnCellClick);
}

void ModellCellBase::SetEntry(const model::CreatedObject_SO& createdObjectSo) {
    _createdObjectSo = &createdObjectSo;
    Object().Name = createdObjectSo.Name() + "Cell";
}

}
