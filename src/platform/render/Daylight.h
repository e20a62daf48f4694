#pragma once

#include "platform/core/Color.h"

namespace platform {

/// The light and the air of a scene. The defaults are a fine afternoon.
struct Daylight {
    float sunHeight = 46;    // degrees above the horizon
    float sunHeading = 122;  // degrees from +z towards +x
    Color sun{0.86F, 0.78F, 0.61F};
    Color skyLight{0.66F, 0.72F, 0.85F};     // what lights the shade from above
    Color groundLight{0.62F, 0.58F, 0.53F};  // what bounces back from below
    Color zenith{0.2F, 0.52F, 0.95F};
    Color horizon{0.78F, 0.91F, 0.98F};  // also the colour of the haze
    Color cloud{1, 0.99F, 0.96F};
    float cloudCover = 0.4F;
    float hazeStart = 25;
    float hazeDistance = 300;  // beyond the start, where half of a thing's colour is lost
};

}
