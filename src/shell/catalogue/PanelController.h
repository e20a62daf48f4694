#pragma once

#include "Prelude.h"

namespace model {
struct PanelSettings;
}

namespace shell {

/// Opens the panel of a panel cell in place of the catalogue. The panel closes itself.
class PanelController final : public Component {
public:
    static void Describe(Schema<PanelController>& schema);

private:
    void OnCreate() override;

    void OpenPanel(const model::PanelSettings& settings);

    Ref<SceneObject> panelSpawnParent;
};

}
