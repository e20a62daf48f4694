#pragma once

#include "Prelude.h"

namespace platform {
class Outline;
}

namespace services {

/// Switches its object's outline on, a second after the start.
class OutlineOn final : public Component {
public:
    static void Describe(Schema<OutlineOn>& schema);

private:
    void OnStart() override;

    Routine SwitchOnSoon();

    Ref<Outline> _outlineEffect;
};

}
