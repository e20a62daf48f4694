#pragma once

#include "Prelude.h"

namespace platform {
class Sprite;
}

namespace model {

/// A catalogue cell that opens a panel.
struct PanelSettings {
    static void Describe(Schema<PanelSettings>& schema);

    const Template* Panel = nullptr;
    const Sprite* PanelIcon = nullptr;
};

}
