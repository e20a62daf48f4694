#pragma once

#include "shell/catalogue/cells/ModellCellBase.h"

namespace platform {
class Image;
}

namespace model {
struct PanelSettings;
}

namespace shell {

/// A cell that asks for a panel to be opened.
class PanelCell final : public ModellCellBase {
public:
    static void Describe(Schema<PanelCell>& schema);

    static inline Event<const model::PanelSettings&> OnPanelCellClick;

    void SetUpPanel(const model::CreatedObject_SO& entry) override;

private:
    void OnCellClick() override;

    Ref<Image> modelCellIcon;
};

}
