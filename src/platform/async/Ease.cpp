/*
 * Turns a progress in 0..1 into a share of the way along one of seven curves, each written only in
 * its In form. Evaluate mirrors that form to get Out and InOut, and finds the curve by arithmetic
 * on the enum's value, so Ease and kFamilies must keep the same order.
 */
#include "platform/async/Ease.h"

namespace platform {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Elastic(float t) { return Expo(t) * std::cos((1 - t) * kPi * 20 / 3); }

float Back(float t) {
    constexpr float kOvershoot = 1.70158F;  // by a tenth
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A ball's hops played backwards: each lasts half as long as the one after it, and is a quarter as high.
float Bounce(float t) {
    // The 1 starts t = 1 at the top of the longest hop. At t = 0.5 the time is 2.375, one hop is
    // taken off, and 0.375 * (1 - 0.375) gives about 0.23.
    float time = (1 - t) * 2.75F + 1;
    float halfHop = 1;
    while (time > 2 * halfHop && halfHop > 0.125F) {
        time -= 2 * halfHop;
        halfHop /= 2;
    }
    return time * (2 * halfHop - time);
}

}

EnumNames NamesOf(Ease) {
    return {"Linear",    "InSine",     "OutSine",      "InOutSine", "InQuad",    "OutQuad",    "InOutQuad", "InCubic",
            "OutCubic",  "InOutCubic", "InExpo",       "OutExpo",   "InOutExpo", "InBack",     "OutBack",   "InOutBack",
            "InElastic", "OutElastic", "InOutElastic", "InBounce",  "OutBounce", "InOutBounce"};
}

float Evaluate(Ease ease, float progress) {
    if (ease == Ease::Linear || progress <= 0 || progress >= 1) return Clamp01(progress);

    constexpr std::array kFamilies{Sine, Quad, Cubic, Expo, Back, Elastic, Bounce};
    // InOutCubic has the value 9, so index 8 gives family 2, Cubic, and form 2, InOut. At 0.75
    // that is 1 - 0.5³ / 2 = 0.9375.
    const auto index = static_cast<size_t>(ease) - 1;
    const auto in = kFamilies.at(index / 3);
    switch (index % 3) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        default: return progress < 0.5F ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

}
