#pragma once

#include "Prelude.h"

namespace model {

/// The flash of a hit. Entries store it; nothing reads it.
struct DamageEffectSettings {
    static void Describe(Schema<DamageEffectSettings>& schema);

    float BlinkDuration = 0;
    float BlinkIntencity = 0;
};

}
