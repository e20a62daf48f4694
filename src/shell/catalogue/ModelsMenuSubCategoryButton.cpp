/*
 * Ties a button to its page: a click shows the page, and the mark follows whether the page is
 * open. SetupButton has to run before the first frame, because OnFrame dereferences the page;
 * ModelsMenu calls it right after creating the button.
 */
#include "shell/catalogue/ModelsMenuSubCategoryButton.h"

#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "shell/catalogue/ModelsSubCategoryScrollItem.h"

namespace shell {

void ModelsMenuSubCategoryButton::Describe(Schema<ModelsMenuSubCategoryButton>& schema) {
    schema.Field("subCategoryButton", &ModelsMenuSubCategoryButton::subCategoryButton).Required();
    schema.Field("subCategoryIconImage", &ModelsMenuSubCategoryButton::subCategoryIconImage).Required();
    schema.Field("openMark", &ModelsMenuSubCategoryButton::openMark).Required();
}

void ModelsMenuSubCategoryButton::SetupButton(ModelsSubCategoryScrollItem& scrollItem, const Sprite* subCategoryIcon) {
    _subCategoryScrollItem = scrollItem;
    subCategoryIconImage->SetSprite(subCategoryIcon);
    subCategoryButton->OnClick.Subscribe(scrollItem, &ModelsSubCategoryScrollItem::Show);
}

// Read each frame because a page also closes when another opens, and Hide raises no event.
void ModelsMenuSubCategoryButton::OnFrame() { openMark->SetActive(_subCategoryScrollItem->IsOpen()); }

}
