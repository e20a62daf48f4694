/*
 * Specialises the catalogue tile for links: it overrides the link set-up and the tap handler, and
 * leaves the button and countdown wiring to the base.
 */
#pragma once

#include "shell/catalogue/cells/ModellCellBase.h"

namespace platform {
class Image;
}

namespace shell {

/// A cell that opens a link.
class URLCell final : public ModellCellBase {
public:
    static void Describe(Schema<URLCell>& schema);

    void SetUpURL(const model::CreatedObject_SO& entry) override;

private:
    void OnCellClick() override;

    Ref<Image> modelCellIcon;
};

}
