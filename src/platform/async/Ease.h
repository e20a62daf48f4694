#pragma once

#include "platform/assets/Read.h"

namespace platform {

/// After Linear, each family of curves comes as In, Out and InOut, in that order.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

EnumNames NamesOf(Ease);

/// Maps progress in 0..1 to a share of the way, exactly 0 and 1 at the ends. Back and Elastic overshoot between.
float Evaluate(Ease ease, float progress);

}
