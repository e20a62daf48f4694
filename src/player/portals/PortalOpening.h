#pragma once

#include "Prelude.h"

namespace player {

/// Springs a portal open from nothing wherever it is put.
class PortalOpening final : public Component {
public:
    static void Describe(Schema<PortalOpening>& schema);

private:
    void OnCreate() override;
    void Open();

    float delay = 0;     // seconds
    float duration = 0;  // seconds
    Ease ease = Ease::Linear;

    Tween _opening;
};

}
