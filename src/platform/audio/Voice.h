#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

class AudioClip;

/// One sound as it is to be heard in this frame.
struct Voice {
    std::uint64_t id = 0;  ///< The same from frame to frame while the sound goes on.
    const AudioClip* clip = nullptr;
    double position = 0;  ///< Seconds into the clip; where a voice that is new to the mixer begins.
    float gain = 1;
    float pitch = 1;  ///< Above 0.
    bool loop = false;
    Vec3 offset{0};  ///< From the listener, in the listener's axes. It gives only the direction.
};

}
