#pragma once

namespace platform {

enum class AudioOutput {
    Speakers,  // or the loopback, on a machine that has none
    Loopback,
};

}
