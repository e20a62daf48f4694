#pragma once

#include "Prelude.h"

namespace platform {
class Button;
class Image;
class Sprite;
}

namespace shell {

class ModelsSubCategoryScrollItem;

/// The picture button that shows one sub-category's page.
class ModelsMenuSubCategoryButton final : public Component {
public:
    static void Describe(Schema<ModelsMenuSubCategoryButton>& schema);

    void SetupButton(ModelsSubCategoryScrollItem& scrollItem, const Sprite* subCategoryIcon);

private:
    void OnFrame() override;

    Ref<Button> subCategoryButton;
    Ref<Image> subCategoryIconImage;
    Ref<SceneObject> openMark;  // shown while its page is

    Ref<ModelsSubCategoryScrollItem> _subCategoryScrollItem;
};

}
