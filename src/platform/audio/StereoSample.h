#pragma once

namespace platform {

/// Stereo samples a second in the loopback.
inline constexpr int kLoopbackRate = 44100;

/// One instant of the mix; full scale is -1 to 1.
struct StereoSample {
    float left = 0;
    float right = 0;
};

}
