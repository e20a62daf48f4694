/*
 * Builds a catalogue tab when it starts, in one of two forms. With a button template, each
 * sub-category gets a page and a button, and opening one page hides the others through
 * OnShowEvent. Without it, the cells of all sub-categories go straight into one shared grid, and
 * the list of pages stays empty.
 */
#include "shell/catalogue/ModelsMenu.h"

#include "model/CreatedObjectSubCategorySO.h"
#include "platform/ui/widgets/ScrollView.h"
#include "shell/catalogue/ModelsMenuSubCategoryButton.h"
#include "shell/catalogue/ModelsSubCategoryScrollItem.h"

namespace shell {

void ModelsMenu::Describe(Schema<ModelsMenu>& schema) {
    using Self = ModelsMenu;
    schema.Base<CellPage>();
    schema.Field("subCategoryData", &Self::subCategoryData);
    schema.Field("modelsSubCategoryScrollItemPrefab", &Self::modelsSubCategoryScrollItemPrefab).Required();
    schema.Field("modelsMenuSubCategoryButtonPrefab", &Self::modelsMenuSubCategoryButtonPrefab);
    schema.Field("itemsContentParent", &Self::itemsContentParent).Required();
    schema.Field("subCategoryButtonsContentParent", &Self::subCategoryButtonsContentParent).Required();
    schema.Field("subCategoryButtonsContentParentScroll", &Self::subCategoryButtonsContentParentScroll).Required();
    schema.Field("nonCategoryContent", &Self::nonCategoryContent).Required();
    schema.Field("nonCategoryContentScroll", &Self::nonCategoryContentScroll).Required();
    // Both builders dereference each sub-category without a test, so an absent one has to be
    // caught here.
    schema.Check([](const Self& menu) {
        return std::ranges::count(menu.subCategoryData, nullptr) > 0 ? "one of its sub-categories is absent" : "";
    });
}

void ModelsMenu::OnStart() {
    if (modelsMenuSubCategoryButtonPrefab) {
        BuildPages();
    } else if (!BuildFlatGrid()) {
        return;
    }
    // This comes after BuildPages has subscribed to the pages, so the first page opens by the same
    // path as a later tap. A flat grid has no pages and skips it.
    if (!_scrollItems.empty()) _scrollItems.front()->Show();
    nonCategoryContentScroll->SetVerticalPosition(0);
}

void ModelsMenu::BuildPages() {
    // The shared grid and its scroll view are of no use when each sub-category has its own page.
    nonCategoryContent->SetActive(false);
    nonCategoryContentScroll->Object().SetActive(false);
    for (const model::CreatedObjectSubCategorySO* subCategory : subCategoryData) {
        auto& page = GetWorld().Instantiate(modelsSubCategoryScrollItemPrefab, itemsContentParent.Get());
        // Filling the page also hides it, which is why the first one has to be shown again once
        // all are built.
        page.SetupItemData(subCategory->ItemsData);
        _scrollItems.emplace_back(page);

        auto& button = GetWorld().Instantiate(modelsMenuSubCategoryButtonPrefab, subCategoryButtonsContentParent.Get());
        button.Object().Name = subCategory->Name();
        button.SetupButton(page, subCategory->SubCategoryIcon);
    }
    subCategoryButtonsContentParentScroll->SetHorizontalPosition(0);
    for (const auto& page : _scrollItems) page->OnShowEvent.Subscribe(*this, &ModelsMenu::OnScrollItemOpen);
}

bool ModelsMenu::BuildFlatGrid() {
    // all_of stops at the first sub-category with an absent entry, so those after it get no cells.
    return std::ranges::all_of(subCategoryData, [this](const model::CreatedObjectSubCategorySO* subCategory) {
        return CreateCells(subCategory->ItemsData, *nonCategoryContent, WithoutIcon::Skip);
    });
}

void ModelsMenu::OnScrollItemOpen(const ModelsSubCategoryScrollItem& page) {
    for (const auto& other : _scrollItems) {
        // Hide returns at once on a closed page, so only the page that was open shrinks.
        if (other != &page) other->Hide();
    }
}

}
