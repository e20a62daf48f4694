#pragma once

#include "shell/catalogue/CellPage.h"

namespace platform {
class ScrollView;
}

namespace model {
class CreatedObjectSubCategorySO;
}

namespace shell {

class ModelsMenuSubCategoryButton;
class ModelsSubCategoryScrollItem;

/// Builds one tab of the catalogue: a page for each sub-category if it has a button template, or else one flat grid.
class ModelsMenu final : public CellPage {
public:
    static void Describe(Schema<ModelsMenu>& schema);

private:
    void OnStart() override;

    void BuildPages();
    bool BuildFlatGrid();
    void OnScrollItemOpen(const ModelsSubCategoryScrollItem& page);

    std::vector<const model::CreatedObjectSubCategorySO*> subCategoryData;
    TemplateOf<ModelsSubCategoryScrollItem> modelsSubCategoryScrollItemPrefab;
    TemplateOf<ModelsMenuSubCategoryButton> modelsMenuSubCategoryButtonPrefab;
    Ref<SceneObject> itemsContentParent;
    Ref<SceneObject> subCategoryButtonsContentParent;
    Ref<ScrollView> subCategoryButtonsContentParentScroll;
    Ref<SceneObject> nonCategoryContent;
    Ref<ScrollView> nonCategoryContentScroll;

    std::vector<Ref<ModelsSubCategoryScrollItem>> _scrollItems;
};

}
