#pragma once

#include "shell/catalogue/CellPage.h"

namespace platform {
class UiRect;
}

namespace shell {

/// The page of one sub-category. Hidden, it is scaled to nothing and stays active, so its countdowns show when it does.
class ModelsSubCategoryScrollItem final : public CellPage {
public:
    static void Describe(Schema<ModelsSubCategoryScrollItem>& schema);

    Event<ModelsSubCategoryScrollItem&> OnShowEvent;

    void SetupItemData(const std::vector<const model::CreatedObject_SO*>& items);
    void Show();
    void Hide();
    bool IsOpen() const { return _isOpen; }

private:
    void OnEnable() override;

    Routine FixContentPosition();

    Ref<UiRect> content;
    float openDuration = 0;  // seconds
    Ease openEase = Ease::Linear;

    bool _isOpen = true;
    bool _contentPositionWasFixed = false;
};

}
