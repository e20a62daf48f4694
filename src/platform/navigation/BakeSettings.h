#pragma once

#include "platform/assets/Schema.h"

namespace platform {

/// Where a navigation mesh lets agents go. One mesh serves agents of every size.
struct BakeSettings {
    static void Describe(Schema<BakeSettings>& schema) {
        schema.Field("cellSize", &BakeSettings::cellSize).AtLeast(0.05).AtMost(2);
        schema.Field("wallDistance", &BakeSettings::wallDistance).AtLeast(0).AtMost(5);
        schema.Field("headroom", &BakeSettings::headroom).AtLeast(0.5).AtMost(20);
        schema.Field("stepHeight", &BakeSettings::stepHeight).AtLeast(0.1).AtMost(2);
        schema.Field("maxSlope", &BakeSettings::maxSlope).AtLeast(1).AtMost(70);
    }

    float cellSize = 0.25F;
    float wallDistance = 0.5F;
    float headroom = 1.8F;
    float stepHeight = 0.4F;
    float maxSlope = 42;  // degrees
};

}
