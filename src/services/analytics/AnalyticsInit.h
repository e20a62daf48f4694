#pragma once

#include "Prelude.h"

namespace services {

class AnalyticsInit final {
public:
    /// Once a launch, before the first scene loads, so that the boot scene's events find the service active.
    static void Activate(World& world);
};

}
